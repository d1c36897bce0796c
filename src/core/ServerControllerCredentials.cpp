// The Admin Console password and its credential store: loading it whenever the store can answer,
// saving it after the typing pause, and holding back work that would pass it before it is known.

#include "KeychainHelper.h"
#include "SecretServiceSearch.h"
#include "ServerController.h"

#include <QTimerEvent>

using namespace Qt::StringLiterals;

namespace {
// Long enough to cover the gap between two keystrokes, short enough that a password typed just
// before the program is killed is most likely stored.
constexpr int passwordSavePauseMs = 700;
} // namespace

void ServerController::loadPassword()
{
    if (m_passwordKnown || m_passwordLoading)
        return;
    // One read at a time, so the store never shows more than one unlock prompt.
    m_passwordLoading = true;
    const QString service = m_tools.credentialService;
    const QString account = passwordAccount();
    auto read = [this, service, account] {
        KeychainHelper::loadPassword(service, account, this,
                                     [this](const KeychainHelper::ReadResult& result) {
                                         if (result.outcome == KeychainHelper::ReadOutcome::unreadable)
                                             handlePasswordLoaded(std::nullopt);
                                         else
                                             handlePasswordLoaded(result.password);
                                     });
    };
    if (!m_passwordReadFailed) {
        read();
        return;
    }
    // A locked store may have asked the user to unlock it already: read again only once it has
    // been unlocked, rather than asking again on every refresh.
    SecretServiceSearch::findItem(service, account, this, [this, read](SecretServiceSearch::ItemState state) {
        if (state == SecretServiceSearch::ItemState::locked)
            handlePasswordLoaded(std::nullopt);
        else
            read();
    });
}

void ServerController::handlePasswordLoaded(const std::optional<QString>& password)
{
    m_passwordLoading = false;
    // A password the user assigned meanwhile is newer than anything the store says.
    if (m_passwordKnown)
        return;
    m_passwordReadFailed = !password;
    // Told once, not on every refresh that finds the store as it was.
    if (m_passwordStoreFailed != !password)
        publish(m_passwordStoreFailed, !password, &ServerController::passwordStoreFailedChanged);
    if (!password) {
        runAwaitingCredentials(false);
        return;
    }
    m_passwordKnown = true;
    publish(m_password, *password, &ServerController::passwordChanged);
    runAwaitingCredentials(true);
}

void ServerController::setPassword(const QString& value)
{
    publish(m_password, value, &ServerController::passwordChanged);
    m_passwordKnown = true;
    // Saved under the account of the moment; a newer value for the same account replaces one not
    // yet handed to the store, and the store gets the rest in the order they were assigned.
    const QString account = passwordAccount();
    m_pendingPasswordSaves.removeIf([&](const PasswordSave& save) { return save.account == account; });
    m_pendingPasswordSaves.append({value, account});
    m_passwordSaveTimer.start(passwordSavePauseMs, this);
    runAwaitingCredentials(true);
}

void ServerController::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_passwordSaveTimer.timerId())
        savePasswordNow();
    else
        QObject::timerEvent(event);
}

void ServerController::savePasswordNow()
{
    m_passwordSaveTimer.stop();
    if (!m_passwordSaving)
        startNextPasswordSave();
}

void ServerController::startNextPasswordSave()
{
    if (m_pendingPasswordSaves.isEmpty())
        return;
    const PasswordSave save = m_pendingPasswordSaves.takeFirst();
    m_passwordSaving = true;
    KeychainHelper::savePassword(
        save.password, m_tools.credentialService, save.account, this, [this](bool stored) {
            m_passwordSaving = false;
            publish(m_passwordStoreFailed, !stored, &ServerController::passwordStoreFailedChanged);
            // What is still being typed waits for its pause; what is not goes to the store now.
            if (!m_passwordSaveTimer.isActive())
                startNextPasswordSave();
            Q_EMIT passwordSaveFinished();
        });
}

bool ServerController::whenCredentialsKnown(const QString& key, std::function<void()> retry,
                                            std::function<void()> refused)
{
    if (m_username.isEmpty() || m_passwordKnown)
        return true;
    if (!key.isEmpty())
        m_awaitingCredentials.removeIf(
            [&](const AwaitingCredentials& waiting) { return waiting.key == key; });
    m_awaitingCredentials.append({key, std::move(retry), std::move(refused)});
    loadPassword();
    return false;
}

void ServerController::runAwaitingCredentials(bool known)
{
    const QList<AwaitingCredentials> awaiting = std::exchange(m_awaitingCredentials, {});
    for (const AwaitingCredentials& waiting : awaiting) {
        if (known)
            waiting.retry();
        else if (waiting.refused)
            waiting.refused();
    }
}

QString ServerController::passwordUnreadableText()
{
    return tr("The password could not be read from the %1. Unlock it, or enter the password in Settings.")
        .arg(KeychainHelper::storeName());
}

void ServerController::refuseWithoutPassword(bool processCommand)
{
    const QString message = passwordUnreadableText();
    if (processCommand) {
        publish(m_processMessage, message, &ServerController::processMessageChanged);
        publish(m_processMessageIsError, true, &ServerController::processMessageIsErrorChanged);
    }
    setLog(message, LogStatus::error);
}
