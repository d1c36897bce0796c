// The Admin Console password and its credential store: loading it whenever the store can answer,
// saving it after the typing pause, moving it with the user name, and holding back work that would
// pass it before it is known.

#include "KeychainHelper.h"
#include "OnDemandModule.h"
#include "SecretServiceSearch.h"
#include "ServerController.h"

#include <QTimerEvent>

using namespace Qt::StringLiterals;

namespace {
// Long enough to cover the gap between two keystrokes, short enough that a password typed just
// before the program is killed is most likely stored.
constexpr int passwordSavePauseMs = 700;
// A store that cannot say quietly whether it is locked is asked again no more often than this,
// since each read may raise its unlock prompt.
constexpr qint64 blindReadPauseSeconds = 60;
} // namespace

std::chrono::milliseconds ServerController::passwordWaitTimeout()
{
    static const std::chrono::milliseconds timeout = [] {
        bool ok = false;
        const int ms = qEnvironmentVariableIntValue("VANTOREL_PASSWORD_WAIT_TIMEOUT_MS", &ok);
        return std::chrono::milliseconds(ok && ms > 0 ? ms : 60000);
    }();
    return timeout;
}

QString ServerController::passwordWaitText()
{
    return tr("Waiting for the password from the keyring…");
}

bool ServerController::isPasswordReady() const
{
    return m_username.isEmpty() || (m_passwordKnown && !m_passwordBeingTyped);
}

void ServerController::loadPassword()
{
    if (m_passwordKnown)
        return;
    if (m_passwordReadsInFlight > 0) {
        checkQuietlyWhileReading();
        return;
    }
    // One read at a time, so the store never shows more than one unlock prompt.
    if (!m_passwordReadFailed) {
        readPassword();
        return;
    }
    // A locked store may have asked the user to unlock it already: read again only once it has
    // been unlocked, rather than asking again on every refresh.
    if (m_quietCheckRunning)
        return;
    m_quietCheckRunning = true;
    SecretServiceSearch::findItem(m_tools.credentialService, m_passwordHome, this,
                                  [this](SecretServiceSearch::ItemState state) {
                                      m_quietCheckRunning = false;
                                      handleQuietCheck(static_cast<int>(state));
                                  });
}

void ServerController::handleQuietCheck(int answer)
{
    using SecretServiceSearch::ItemState;
    if (m_passwordKnown || m_passwordReadsInFlight > 0)
        return;
    switch (static_cast<ItemState>(answer)) {
    case ItemState::locked:
        storeStillUnreadable();
        return;
    case ItemState::unknown:
        // Nothing can be learnt without reading, and a read may prompt again.
        if (m_lastPasswordReadEnded.isValid() &&
            m_lastPasswordReadEnded.secsTo(QDateTime::currentDateTimeUtc()) < blindReadPauseSeconds) {
            storeStillUnreadable();
            return;
        }
        break;
    case ItemState::missing:
    case ItemState::unlocked:
        break;
    }
    readPassword();
}

void ServerController::readPassword()
{
    ++m_passwordReadsInFlight;
    const QString account = m_passwordHome;
    KeychainHelper::loadPassword(m_tools.credentialService, account, this,
                                 [this, account](const KeychainHelper::ReadResult& result) {
                                     --m_passwordReadsInFlight;
                                     m_lastPasswordReadEnded = QDateTime::currentDateTimeUtc();
                                     if (result.outcome != KeychainHelper::ReadOutcome::unreadable)
                                         handlePasswordLoaded(result.password, account);
                                     else if (m_passwordReadsInFlight == 0)
                                         handlePasswordLoaded(std::nullopt, account);
                                     // else the other read may still bring it
                                 });
}

void ServerController::checkQuietlyWhileReading()
{
    // The read in flight may wait on the store's unlock prompt while the store is unlocked by other
    // means (the login, another program). The credential library would queue a second read behind
    // it, so the item is read straight from the store, and only once it is unlocked.
    if (m_quietCheckRunning)
        return;
    m_quietCheckRunning = true;
    const QString account = m_passwordHome;
    SecretServiceSearch::readUnlockedItem(m_tools.credentialService, account, this,
                                          [this, account](const std::optional<QString>& password) {
                                              m_quietCheckRunning = false;
                                              if (password)
                                                  handlePasswordLoaded(*password, account);
                                          });
}

void ServerController::handlePasswordLoaded(const std::optional<QString>& password, const QString& account)
{
    // A password the user assigned meanwhile is newer than anything the store says.
    if (m_passwordKnown)
        return;
    if (!password) {
        storeStillUnreadable();
        return;
    }
    m_passwordReadFailed = false;
    if (m_passwordStoreFailed)
        publish(m_passwordStoreFailed, false, &ServerController::passwordStoreFailedChanged);
    m_passwordKnown = true;
    publish(m_password, *password, &ServerController::passwordChanged);
    // The user name changed while the store was read: what was read belongs to it now.
    if (account != passwordAccount())
        movePasswordToCurrentAccount();
    if (isPasswordReady())
        runAwaitingCredentials(true);
}

void ServerController::storeStillUnreadable()
{
    m_passwordReadFailed = true;
    // Told once, not on every refresh that finds the store as it was.
    if (!m_passwordStoreFailed)
        publish(m_passwordStoreFailed, true, &ServerController::passwordStoreFailedChanged);
    runAwaitingCredentials(false);
}

void ServerController::setPassword(const QString& value)
{
    publish(m_password, value, &ServerController::passwordChanged);
    m_passwordKnown = true;
    // Typing: what waits for the password waits for the pause too, so it never runs with the
    // first letters.
    m_passwordBeingTyped = true;
    schedulePasswordSave();
}

void ServerController::schedulePasswordSave()
{
    // A newer value replaces one not yet handed to the store. What was kept under an earlier user
    // name goes once this is written: the password follows the name.
    QStringList leave = m_pendingPasswordSave ? m_pendingPasswordSave->leave : QStringList();
    if (m_passwordHome != passwordAccount())
        leave << m_passwordHome;
    leave.removeAll(passwordAccount());
    leave.removeDuplicates();
    m_passwordHome = passwordAccount();
    m_pendingPasswordSave = PasswordSave{m_password, m_passwordHome, leave};
    m_passwordSaveTimer.start(passwordSavePauseMs, this);
}

void ServerController::movePasswordToCurrentAccount()
{
    if (m_passwordHome == passwordAccount())
        return;
    // Nothing stored and nothing typed: there is nothing to carry over, and nothing to remove
    // under the new name either.
    if (m_password.isEmpty() && !m_pendingPasswordSave) {
        m_passwordHome = passwordAccount();
        return;
    }
    schedulePasswordSave();
}

void ServerController::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_passwordSaveTimer.timerId()) {
        savePasswordNow();
    } else if (event->timerId() == m_passwordWaitTimer.timerId()) {
        dropCommandsWaitingForPassword();
        setLog(tr("The keyring did not answer within a minute, so the command did not run. Unlock the "
                  "keyring or enter the password in Settings, then try again."),
               LogStatus::error);
    } else {
        QObject::timerEvent(event);
    }
}

void ServerController::savePasswordNow()
{
    m_passwordSaveTimer.stop();
    m_passwordBeingTyped = false;
    if (!m_passwordSaving)
        startNextPasswordSave();
    // The user has finished typing: what waited for the password may use it now.
    if (isPasswordReady() && !m_awaitingCredentials.isEmpty())
        runAwaitingCredentials(true);
}

void ServerController::startNextPasswordSave()
{
    if (!m_pendingPasswordSave)
        return;
    const PasswordSave save = *std::exchange(m_pendingPasswordSave, std::nullopt);
    m_passwordSaving = true;
    KeychainHelper::savePassword(
        save.password, m_tools.credentialService, save.account, this, [this, save](bool stored) {
            publish(m_passwordStoreFailed, !stored, &ServerController::passwordStoreFailedChanged);
            if (stored) {
                removeOldPasswordItems(save.leave);
                return;
            }
            // The old items still hold the password: they go only once a later save succeeds.
            if (m_pendingPasswordSave) {
                m_pendingPasswordSave->leave << save.leave;
                m_pendingPasswordSave->leave.removeAll(m_pendingPasswordSave->account);
                m_pendingPasswordSave->leave.removeDuplicates();
            }
            removeOldPasswordItems({});
        });
}

void ServerController::removeOldPasswordItems(QStringList accounts)
{
    if (accounts.isEmpty()) {
        m_passwordSaving = false;
        // What is still being typed waits for its pause; what is not goes to the store now.
        if (!m_passwordSaveTimer.isActive())
            startNextPasswordSave();
        Q_EMIT passwordSaveFinished();
        return;
    }
    const QString account = accounts.takeFirst();
    KeychainHelper::removePassword(m_tools.credentialService, account, this,
                                   [this, accounts](bool) { removeOldPasswordItems(accounts); });
}

bool ServerController::whenCredentialsKnown(const QString& key, std::function<void()> retry,
                                            std::function<void()> refused)
{
    if (isPasswordReady())
        return true;
    if (!key.isEmpty())
        m_awaitingCredentials.removeIf(
            [&](const AwaitingCredentials& waiting) { return waiting.key == key; });
    m_awaitingCredentials.append({key, std::move(retry), std::move(refused)});
    // Listings come back on every refresh by themselves; a command the user asked for says that it
    // waits, and for how long, until it runs, is cancelled or gives up.
    if (key.isEmpty())
        beginPasswordWait();
    loadPassword();
    return false;
}

void ServerController::runAwaitingCredentials(bool known)
{
    const QList<AwaitingCredentials> awaiting = std::exchange(m_awaitingCredentials, {});
    endPasswordWait();
    for (const AwaitingCredentials& waiting : awaiting) {
        if (known)
            waiting.retry();
        else if (waiting.refused)
            waiting.refused();
    }
}

void ServerController::beginPasswordWait()
{
    if (!m_passwordWaitSince.isValid()) {
        publish(m_passwordWaitSince, QDateTime::currentDateTime(),
                &ServerController::passwordWaitSinceChanged);
        m_passwordWaitTimer.start(static_cast<int>(passwordWaitTimeout().count()), this);
    }
    setLog(passwordWaitText(), LogStatus::neutral);
}

void ServerController::endPasswordWait()
{
    m_passwordWaitTimer.stop();
    if (m_passwordWaitSince.isValid())
        publish(m_passwordWaitSince, QDateTime(), &ServerController::passwordWaitSinceChanged);
}

void ServerController::dropCommandsWaitingForPassword()
{
    m_awaitingCredentials.removeIf([](const AwaitingCredentials& waiting) { return waiting.key.isEmpty(); });
    endPasswordWait();
}

QString ServerController::passwordUnreadableText()
{
    // Without its module the program cannot reach the store at all: unlocking would not help.
    if (const QString missing = OnDemandModule::failure(); !missing.isEmpty())
        return missing;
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
