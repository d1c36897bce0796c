// The program's style: a menu bar made under it leaves Qt's image-format plugins unloaded until
// its extension arrow is drawn, and the arrow then looks exactly as the plain style draws it.

#include "DeferredIconStyle.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Whether this process has mapped any of Qt's image-format plugins.
bool imageFormatPluginLoaded()
{
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("/imageformats/");
}

} // namespace

class TestDeferredIconStyle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void menuBarLoadsNoImagePluginUntilItsArrowIsDrawn()
    {
        if (!QFile::exists(u"/proc/self/maps"_s))
            QSKIP("needs /proc/self/maps to see which plugins are loaded");
        QVERIFY(!imageFormatPluginLoaded());
        auto* style = new DeferredIconStyle(QStyleFactory::create(u"Fusion"_s));
        QApplication::setStyle(style);
        QMainWindow window;
        window.menuBar()->addMenu(u"Help"_s);
        QVERIFY(!imageFormatPluginLoaded());

        // Drawn, the arrow is the plain style's, pixel for pixel, in both directions.
        std::unique_ptr<QStyle> plain(QStyleFactory::create(u"Fusion"_s));
        for (const auto arrow :
             {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
            const QIcon deferred = style->standardIcon(arrow, nullptr, window.menuBar());
            QVERIFY(!deferred.isNull());
            const QImage drawn = deferred.pixmap(QSize(16, 16)).toImage();
            QVERIFY(!drawn.isNull());
            QCOMPARE(drawn,
                     plain->standardIcon(arrow, nullptr, window.menuBar()).pixmap(QSize(16, 16)).toImage());
        }
        // The check above can see a plugin once one is loaded.
        QVERIFY(imageFormatPluginLoaded());
    }
};

QTEST_MAIN(TestDeferredIconStyle)
#include "tst_deferrediconstyle.moc"
