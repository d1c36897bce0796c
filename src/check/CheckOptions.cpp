/*
 * Reads the command line into a CheckOptions, or returns a sentence saying what is wrong with it.
 * Parsing stops at the first mistake, so the caller gets either a complete set of options or only
 * the message. An option that was not given keeps the default from the struct. The help text is
 * written by hand, so a change to an option has to be made in both functions.
 */
#include "CheckOptions.h"

#include <QCommandLineParser>

using namespace Qt::StringLiterals;

namespace {

// Long enough for any listing a monitoring system would wait for; a day is surely a mistake.
constexpr int maximumSeconds = 3600;

} // namespace

std::variant<CheckOptions, QString> CheckOptions::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Lets a value follow its short option directly: -w10 means -w 10. Long names therefore need
    // two dashes, since -warning would be read as -w with the value "arning".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    const QCommandLineOption format(u"format"_s, {}, u"FORMAT"_s);
    // The short name comes first and the long one last; the messages below pick a name by that
    // position.
    const QCommandLineOption warning(QStringList{u"w"_s, u"warning"_s}, {}, u"RANGE"_s);
    const QCommandLineOption critical(QStringList{u"c"_s, u"critical"_s}, {}, u"RANGE"_s);
    const QCommandLineOption timeout(QStringList{u"t"_s, u"timeout"_s}, {}, u"SECONDS"_s);
    const QCommandLineOption credentials(u"credentials"_s, {}, u"FILE"_s);
    const QCommandLineOption output(u"output"_s, {}, u"FILE"_s);
    const QCommandLineOption help(QStringList{u"h"_s, u"help"_s});
    const QCommandLineOption version(QStringList{u"V"_s, u"version"_s});
    parser.addOptions({format, warning, critical, timeout, credentials, output, help, version});
    // parse() hands an unknown option or a missing value back as a failure, whereas process()
    // would print the message and end the program itself.
    if (!parser.parse(arguments))
        return parser.errorText();
    if (!parser.positionalArguments().isEmpty())
        return u"Unexpected argument: "_s + parser.positionalArguments().first();

    CheckOptions options;
    // Help and version return before the values are looked at, so --help with an unknown format
    // still shows the help. Help wins when both are given.
    if (parser.isSet(help)) {
        options.action = Action::help;
        return options;
    }
    if (parser.isSet(version)) {
        options.action = Action::version;
        return options;
    }
    // Given twice is more likely a mistake in a command definition than a wish for the last.
    for (const QCommandLineOption* option : {&format, &warning, &critical, &timeout, &credentials, &output}) {
        // Values are collected under all names of an option, so -w 5 --warning 10 counts as two
        // and is refused.
        if (parser.values(*option).size() > 1)
            return u"Option --%1 given more than once"_s.arg(option->names().constLast());
    }
    if (parser.isSet(format)) {
        const QString name = parser.value(format);
        // The names are matched exactly, so "JSON" is refused.
        if (name == u"nagios")
            options.format = Format::nagios;
        else if (name == u"prometheus")
            options.format = Format::prometheus;
        else if (name == u"json")
            options.format = Format::json;
        else
            return u"Unknown format \"%1\": use nagios, prometheus or json"_s.arg(name);
    }
    // Each option is paired with the field it fills, so both ranges go through the same steps. A
    // field left empty means that no threshold was asked for.
    for (const auto& [option, threshold] : {std::pair{&warning, &options.thresholds.warning},
                                            std::pair{&critical, &options.thresholds.critical}}) {
        if (!parser.isSet(*option))
            continue;
        *threshold = ThresholdRange::parse(parser.value(*option));
        // An empty result here means the range could not be read. Both texts go into one arg()
        // call, so a "%1" typed by the user is not taken for a place to fill.
        if (!*threshold)
            return u"Invalid range for -%1: \"%2\" (use N, N:, ~:N, N:M or @N:M)"_s.arg(
                option->names().constFirst(), parser.value(*option));
    }
    if (parser.isSet(timeout)) {
        bool ok = false;
        // toInt accepts only a whole number that fits an int: "10s", "1.5" and an overflowing
        // number all clear ok.
        const int seconds = parser.value(timeout).toInt(&ok);
        if (!ok || seconds < 1 || seconds > maximumSeconds)
            return u"Invalid time-out \"%1\": give whole seconds from 1 to %2"_s.arg(parser.value(timeout))
                .arg(maximumSeconds);
        // The field holds milliseconds, so 30 is stored as 30000.
        options.timeLimit = std::chrono::seconds(seconds);
    }
    options.credentialsFile = parser.value(credentials);
    // An empty name stands for the credential store, so an option given with an empty value has to
    // be refused here; otherwise the check would quietly use the store instead of a file.
    if (parser.isSet(credentials) && options.credentialsFile.isEmpty())
        return u"--credentials needs a file name"_s;
    options.outputFile = parser.value(output);
    // The same holds here, where an empty name stands for standard output.
    if (parser.isSet(output) && options.outputFile.isEmpty())
        return u"--output needs a file name"_s;
    return options;
}

QString CheckOptions::helpText()
{
    // A raw string keeps the line breaks and indentation as typed, so the text starts right after
    // the opening bracket to avoid a blank first line.
    return uR"(Usage: vantorel-check [--format nagios|prometheus|json] [-w RANGE] [-c RANGE]
                      [-t SECONDS] [--credentials FILE] [--output FILE]

Checks the FileMaker Server on this machine once, the way the Vantorel window does, and prints
its state, connected clients and hosted databases for a monitoring system.

Options:
  --format FORMAT     nagios (default): one plugin line, exit 0 OK, 1 WARNING, 2 CRITICAL,
                      3 UNKNOWN; prometheus: the text exposition format; json: one object
  -w, --warning RANGE   warn when the connected clients fall in RANGE's alert zone
  -c, --critical RANGE  critical when they do; RANGE as in the Monitoring Plugins:
                      10 (outside 0..10), 10: (below 10), ~:10 (above 10),
                      10:20 (outside 10..20), @10:20 (inside 10..20)
  -t, --timeout SECONDS   give up after this long, ending every tool started (default 10)
  --credentials FILE  read user= and password= lines from FILE (mode 0600, owned by you);
                      without it, the password Vantorel keeps in the system keyring is used
  --output FILE       write to FILE through a temporary file renamed over it
  -h, --help          show this text
  -V, --version       show the version

The password is never taken from an argument or an environment variable, and never printed.
)"_s;
}
