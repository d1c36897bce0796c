/*
 * Puts off the lookup of a few standard icons by returning an icon whose engine remembers the
 * request instead of the picture. standardIcon() decides which requests wait and passes the others
 * to the base style; the first question that needs the picture makes the engine repeat its request
 * there and keep the answer.
 */
#include "DeferredIconStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace {

// Asks the style for the icon the first time it is drawn or measured, and hands every question
// on to it from then on.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(QStyle* style, QStyle::StandardPixmap standardIcon, const QWidget* widget)
        : m_style(style)
        , m_standardIcon(standardIcon)
        , m_widget(const_cast<QWidget*>(widget))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

    bool isNull() override { return icon().isNull(); }

    QString key() const override { return QStringLiteral("vantorel-deferred"); }

    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& icon()
    {
        if (!m_loaded) {
            // Set before the request, so the style is asked once only, even when it is gone or
            // answers with a null icon.
            m_loaded = true;
            if (m_style)
                m_icon = m_style->standardIcon(m_standardIcon, nullptr, m_widget);
        }
        return m_icon;
    }

    // An icon can outlive the style; the pointer then turns null, and an icon not yet loaded stays
    // empty.
    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_standardIcon;
    QPointer<QWidget> m_widget;
    QIcon m_icon;
    bool m_loaded = false;
};

} // namespace

DeferredIconStyle::DeferredIconStyle(QStyle* base)
    : QProxyStyle(base)
{
}

QIcon DeferredIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                      const QWidget* widget) const
{
    const bool extensionArrow = standardIcon == SP_ToolBarHorizontalExtensionButton ||
                                standardIcon == SP_ToolBarVerticalExtensionButton;
    // A request with an option is answered at once: the option belongs to the caller and may be
    // gone by the time the icon is drawn.
    if (!extensionArrow || option)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // The QIcon owns the engine. It asks the base style, as asking this one would yield another
    // deferred icon, without end.
    return QIcon(new DeferredIconEngine(baseStyle(), standardIcon, widget));
}
