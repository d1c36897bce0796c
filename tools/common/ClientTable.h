#pragma once

#include "SimClient.h"

// LIST CLIENTS as fmsadmin prints it: a header line ("Client ID", "User Name", "Computer Name",
// "Ext Privilege") and one line per client, each column one character wider than its longest
// entry, every line padded with spaces to the table's width. A column whose longest entry fills
// it is therefore followed by a single space only.
QString formatClientTable(const QList<SimClient>& clients);

// The length of `text` in characters as a user sees them (grapheme clusters).
qsizetype visibleLength(const QString& text);
