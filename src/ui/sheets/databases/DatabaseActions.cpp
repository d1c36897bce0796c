#include "DatabaseActions.h"

using namespace Qt::StringLiterals;

namespace DatabaseActions {

QList<Action> available(DatabaseTable::State state)
{
    switch (state) {
    case DatabaseTable::State::normal:
        return {Action::close, Action::pause};
    case DatabaseTable::State::closed:
        return {Action::open};
    case DatabaseTable::State::paused:
        return {Action::resume};
    case DatabaseTable::State::unknown:
        break;
    }
    return {};
}

QString title(Action action)
{
    switch (action) {
    case Action::open:
        return u"Open"_s;
    case Action::close:
        return u"Close"_s;
    case Action::pause:
        return u"Pause"_s;
    case Action::resume:
        return u"Resume"_s;
    }
    return {};
}

QString closeAlertTitle(const QString& fileName)
{
    return u"Close "_s + fileName + u'?';
}

QString pauseAlertTitle(const QString& fileName)
{
    return u"Pause "_s + fileName + u'?';
}

QString pauseAlertMessage()
{
    return u"Users cannot work in it until it is resumed."_s;
}

} // namespace DatabaseActions
