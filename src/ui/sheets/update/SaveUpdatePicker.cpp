/*
 * Opens a save dialog for a downloaded file and hands the chosen path to a callback once the
 * dialog closes, so the caller is never held up.
 */
#include "SaveUpdatePicker.h"

#include <QDir>
#include <QFileDialog>

QFileDialog* SaveUpdatePicker::ask(const QString& title, const QString& suggestedName,
                                   const QString& startFolder,
                                   std::function<void(const QString& path)> answer)
{
    // Without a parent no other widget owns the dialog, so WA_DeleteOnClose is what frees it.
    auto* dialog = new QFileDialog(nullptr, title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::NonModal);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::ReadOnly, false); // the dialog offers "Create New Folder"
    if (!startFolder.isEmpty())
        dialog->setDirectory(startFolder);
    if (!suggestedName.isEmpty())
        dialog->selectFile(suggestedName);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, answer = std::move(answer)](int result) {
        // A cancelled dialog may still have a name selected, so the result code decides; an empty
        // path means no choice.
        const QStringList chosen = dialog->selectedFiles();
        answer(result == QDialog::Accepted && !chosen.isEmpty() ? QDir::cleanPath(chosen.first())
                                                                : QString());
    });
    dialog->show();
    return dialog;
}
