// Build tool: draws the program's SVG icon as PNG files of the sizes the desktop and the macOS
// icon set need.
//
//   vantorel_iconrender <icon.svg> <size>:<output.png>...

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Returns 2 for wrong arguments and 1 for a file that cannot be read or written; the first failure
// stops the run, and images already written stay.
int main(int argc, char* argv[])
{
    // Must be set before the application object is made, which picks its platform plugin then; no
    // display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: vantorel_iconrender <icon.svg> <size>:<output.png>...\n");
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "vantorel_iconrender: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    for (qsizetype i = 2; i < args.size(); ++i) {
        bool ok = false;
        const int size = args.at(i).section(QLatin1Char(':'), 0, 0).toInt(&ok);
        // Everything after the first colon, so "48:a:b.png" gives size 48 and the path a:b.png.
        const QString output = args.at(i).section(QLatin1Char(':'), 1);
        if (!ok || size <= 0 || output.isEmpty()) {
            std::fprintf(stderr, "vantorel_iconrender: bad argument %s\n", qPrintable(args.at(i)));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, which would show wherever the drawing leaves
        // gaps.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        if (!image.save(output, "PNG")) {
            std::fprintf(stderr, "vantorel_iconrender: cannot write %s\n", qPrintable(output));
            return 1;
        }
    }
    return 0;
}
