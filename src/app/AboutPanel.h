#pragma once

#include <QDialog>

// The About panel: the program's icon, name and version, and the maker's credits as a link to
// the maker's web site.
class AboutPanel : public QDialog {
    Q_OBJECT
public:
    explicit AboutPanel(QWidget* parent = nullptr);

    // The address the credits link to, fixed when the program is built.
    static QString makerUrl();
    static QString creditsText();
};
