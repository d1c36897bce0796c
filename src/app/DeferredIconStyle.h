#pragma once

#include <QProxyStyle>

// The program's style, which draws the extension arrow of the menu bar (shown only when the menu
// bar is too narrow for its menus) when it is first drawn rather than when the menu bar is made:
// finding the arrow's picture has Qt load every image-format plugin it has, before the window's
// first frame, which never shows the arrow.
class DeferredIconStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit DeferredIconStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
