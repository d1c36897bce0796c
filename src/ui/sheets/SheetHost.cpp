/*
 * Opens at most one dialog at a time: sync() either closes the current one or opens the first
 * requested, and each dialog calls sync() again when it finishes.
 */
#include "SheetHost.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SheetHost::SheetHost(QWidget* window)
    : QObject(window)
    , m_window(window)
{
}

void SheetHost::addBinding(Binding binding)
{
    m_bindings.push_back(std::move(binding));
}

void SheetHost::sync()
{
    if (m_current) {
        // The flag was cleared from elsewhere: the sheet goes away.
        if (!m_bindings[size_t(m_currentIndex)].isRequested())
            m_current->reject();
        return;
    }
    for (size_t i = 0; i < m_bindings.size(); ++i) {
        Binding& binding = m_bindings[i];
        if (!binding.isRequested())
            continue;
        QDialog* sheet = binding.makeSheet(m_window);
        sheet->setObjectName(binding.name);
        sheet->setWindowModality(Qt::WindowModal);
        m_current = sheet;
        m_currentIndex = int(i);
        connect(sheet, &QDialog::finished, this, [this, sheet, i] {
            sheet->deleteLater();
            // Cleared before dismiss(), so that a sync() set off by the flag's change can already
            // open the next sheet. The captured index stays right because bindings are only ever
            // appended.
            if (m_current == sheet) {
                m_current = nullptr;
                m_currentIndex = -1;
            }
            if (m_bindings[i].isRequested())
                m_bindings[i].dismiss();
            // A sheet asked for meanwhile comes next.
            sync();
        });
        sheet->open();
        return;
    }
}
