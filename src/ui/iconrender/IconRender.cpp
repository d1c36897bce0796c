// Build tool: draws the program's SVG drawings at the sizes that are needed before they could be
// drawn at run time: the desktop's and the macOS icon set's PNG files of the program's icon, and
// the raw pictures and symbol coverages the main window shows in its first frame.
//
//   vantorel_iconrender <icon.svg> <size>:<output.png>...
//   vantorel_iconrender --picture <drawing.svg> <size>:<output.argb>...
//   vantorel_iconrender --coverage <symbol.svg> <size>:<output.alpha>...

#include "IconDrawing.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

namespace {

enum class Output { png, picture, coverage };

bool writeRaw(const QImage& image, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const qsizetype row = qsizetype(image.width()) * image.depth() / 8;
    for (int y = 0; y < image.height(); ++y)
        if (file.write(reinterpret_cast<const char*>(image.constScanLine(y)), row) != row)
            return false;
    return file.flush();
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = QGuiApplication::arguments();
    Output output = Output::png;
    if (args.size() > 1 && args.at(1) == QLatin1String("--picture")) {
        output = Output::picture;
        args.removeAt(1);
    } else if (args.size() > 1 && args.at(1) == QLatin1String("--coverage")) {
        output = Output::coverage;
        args.removeAt(1);
    }
    if (args.size() < 3) {
        std::fprintf(
            stderr, "usage: vantorel_iconrender [--picture | --coverage] <drawing.svg> <size>:<output>...\n");
        return 2;
    }
    const QString svg = args.at(1);
    for (qsizetype i = 2; i < args.size(); ++i) {
        bool ok = false;
        const int size = args.at(i).section(QLatin1Char(':'), 0, 0).toInt(&ok);
        const QString path = args.at(i).section(QLatin1Char(':'), 1);
        if (!ok || size <= 0 || path.isEmpty()) {
            std::fprintf(stderr, "vantorel_iconrender: bad argument %s\n", qPrintable(args.at(i)));
            return 2;
        }
        const QImage image =
            output == Output::coverage ? IconDrawing::coverage(svg, size) : IconDrawing::picture(svg, size);
        if (image.isNull()) {
            std::fprintf(stderr, "vantorel_iconrender: cannot draw %s (is Qt's SVG icon engine installed?)\n",
                         qPrintable(svg));
            return 1;
        }
        if (!(output == Output::png ? image.save(path, "PNG") : writeRaw(image, path))) {
            std::fprintf(stderr, "vantorel_iconrender: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
