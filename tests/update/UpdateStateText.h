/*
 * Renders update states as short text, such as "downloading(0.5)" or "idle", for test logs and
 * failure messages. describe builds the text from the kind and the one value that goes with it,
 * and toString wraps it in the form Qt Test looks for.
 */
#pragma once

#include "UpdateCheckState.h"

#include <QTest>

// An update state as text, for test messages.
inline QByteArray describe(const UpdateCheckState& state)
{
    using Kind = UpdateCheckState::Kind;
    QByteArray text;
    switch (state.kind()) {
    case Kind::upToDate:
        text = "upToDate(" + state.current().toUtf8() + ')';
        break;
    case Kind::available:
        text = "available(" + QByteArray::number(state.info().versionNumber) + ')';
        break;
    case Kind::error:
        text = "error(" + state.message().toUtf8() + ')';
        break;
    case Kind::downloading:
        text = "downloading(" + QByteArray::number(state.progress()) + ')';
        break;
    case Kind::downloaded:
        text = "downloaded(" + state.fileURL().toString().toUtf8() + ')';
        break;
    case Kind::idle:
        text = "idle";
        break;
    case Kind::checking:
        text = "checking";
        break;
    }
    return text;
}

// How QCOMPARE prints an update state when a comparison fails.
inline char* toString(const UpdateCheckState& state)
{
    // Qt Test releases the result with delete[], so it has to be a copy made by qstrdup and not a
    // pointer into the temporary byte array.
    return qstrdup(describe(state).constData());
}
