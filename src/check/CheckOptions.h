#pragma once

#include "CheckFormats.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>
#include <variant>

// The command line of vantorel-check, in the Monitoring Plugins' conventions.
struct CheckOptions {
    enum class Format { nagios, prometheus, json };
    enum class Action { check, help, version };

    Action action = Action::check;
    Format format = Format::nagios;
    CheckFormats::Thresholds thresholds;
    std::chrono::milliseconds timeLimit{10000};
    QString credentialsFile; // empty: the credential store
    QString outputFile;      // empty: standard output

    // The options, or what is wrong with them. `arguments` starts with the program's name.
    static std::variant<CheckOptions, QString> parse(const QStringList& arguments);

    // The text of -h.
    static QString helpText();
};
