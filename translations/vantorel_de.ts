<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutPanel</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>AppAppearance</name>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>BusySpinner</name>
    <message>
        <source>Working</source>
        <translation>In Arbeit</translation>
    </message>
</context>
<context>
    <name>CertificateProbe</name>
    <message>
        <source>TLS is not available to this program.</source>
        <translation>TLS steht diesem Programm nicht zur Verfügung.</translation>
    </message>
    <message>
        <source>Nothing is listening on %1.</source>
        <translation>Auf %1 wartet kein Dienst auf Verbindungen.</translation>
    </message>
    <message>
        <source>%1 did not complete a TLS handshake in time.</source>
        <translation>%1 hat den TLS-Handshake nicht rechtzeitig abgeschlossen.</translation>
    </message>
    <message>
        <source>No TLS handshake with %1: %2</source>
        <translation>Kein TLS-Handshake mit %1: %2</translation>
    </message>
    <message>
        <source>%1 presented no certificate.</source>
        <translation>%1 hat kein Zertifikat vorgelegt.</translation>
    </message>
</context>
<context>
    <name>ClientListTexts</name>
    <message>
        <source>this client</source>
        <translation>diesen Client</translation>
    </message>
    <message>
        <source>Disconnect %1</source>
        <translation>%1 trennen</translation>
    </message>
    <message>
        <source>Disconnect Client?</source>
        <translation>Client trennen?</translation>
    </message>
    <message>
        <source>Disconnect %1?
(Client ID %2)</source>
        <translation>%1 trennen?
(Client-ID %2)</translation>
    </message>
    <message>
        <source>This immediately disconnects the client from the server.</source>
        <translation>Der Client wird sofort vom Server getrennt.</translation>
    </message>
</context>
<context>
    <name>ClientListView</name>
    <message>
        <source>Connected Clients</source>
        <translation>Verbundene Clients</translation>
    </message>
    <message>
        <source>No clients connected.</source>
        <translation>Keine Clients verbunden.</translation>
    </message>
    <message>
        <source>Send Message…</source>
        <translation>Nachricht senden …</translation>
    </message>
    <message>
        <source>Send a message to the selected client</source>
        <translation>Eine Nachricht an den ausgewählten Client senden</translation>
    </message>
    <message>
        <source>Auto-refresh</source>
        <translation>Automatisch aktualisieren</translation>
    </message>
    <message>
        <source>Automatically refreshes the list every 5 seconds</source>
        <translation>Aktualisiert die Liste alle 5 Sekunden</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Send Message to %1</source>
        <translation>Nachricht an %1 senden</translation>
    </message>
    <message>
        <source>Disconnect…</source>
        <translation>Trennen …</translation>
    </message>
    <message>
        <source>Disconnect the selected client</source>
        <translation>Den ausgewählten Client trennen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Untitled column %1</source>
        <translation>Spalte ohne Titel %1</translation>
    </message>
</context>
<context>
    <name>ClientTableModel</name>
    <message>
        <source>Disconnecting %1</source>
        <translation>%1 wird getrennt</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
</context>
<context>
    <name>CloseDatabaseAlert</name>
    <message>
        <source>Message to the users</source>
        <translation>Nachricht an die Benutzer</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Nachricht:</translation>
    </message>
    <message>
        <source> s</source>
        <comment>seconds</comment>
        <translation> s</translation>
    </message>
    <message>
        <source>Delay in seconds</source>
        <translation>Verzögerung in Sekunden</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Verzögerung:</translation>
    </message>
    <message>
        <source>Users get the message and are disconnected when the delay has passed.</source>
        <translation>Die Benutzer erhalten die Nachricht und werden nach Ablauf der Verzögerung getrennt.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>fmsadmin not found at %1. Set the correct path in Settings.</source>
        <translation>fmsadmin wurde unter %1 nicht gefunden. Legen Sie den richtigen Pfad in den Einstellungen fest.</translation>
    </message>
    <message>
        <source>ended by signal %1</source>
        <translation>durch Signal %1 beendet</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>Exit-Code %1</translation>
    </message>
</context>
<context>
    <name>CompactLog</name>
    <message numerus="yes">
        <source>… (%Ln more characters on this line)</source>
        <translation>
            <numerusform>… (%Ln weiteres Zeichen in dieser Zeile)</numerusform>
            <numerusform>… (%Ln weitere Zeichen in dieser Zeile)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… %Ln lines left out …</source>
        <translation>
            <numerusform>… %Ln Zeile ausgelassen …</numerusform>
            <numerusform>… %Ln Zeilen ausgelassen …</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>About Vantorel</source>
        <translation>Über Vantorel</translation>
    </message>
    <message>
        <source>Server processes</source>
        <translation>Serverprozesse</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Database Server</source>
        <translation>Datenbank-Server</translation>
    </message>
    <message>
        <source>Controls the FileMaker Database Server that hosts your files. Requires Admin Console credentials.</source>
        <translation>Steuert den FileMaker Datenbank-Server, der Ihre Dateien bereitstellt. Erfordert die Anmeldedaten der Admin Console.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Start Database Server</source>
        <translation>Datenbank-Server starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Stop Database Server</source>
        <translation>Datenbank-Server beenden</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Restart Database Server</source>
        <translation>Datenbank-Server neu starten</translation>
    </message>
    <message>
        <source>Server Service</source>
        <translation>Server-Dienst</translation>
    </message>
    <message>
        <source>Controls the underlying %1 background service. Requires administrator authentication.</source>
        <translation>Steuert den zugrunde liegenden Hintergrunddienst %1. Erfordert eine Administrator-Authentifizierung.</translation>
    </message>
    <message>
        <source>Start service</source>
        <translation>Dienst starten</translation>
    </message>
    <message>
        <source>Stop service</source>
        <translation>Dienst beenden</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>DatabaseActions</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Close %1?</source>
        <translation>%1 schließen?</translation>
    </message>
    <message>
        <source>Pause %1?</source>
        <translation>%1 anhalten?</translation>
    </message>
    <message>
        <source>Users cannot work in it until it is resumed.</source>
        <translation>Die Benutzer können darin erst weiterarbeiten, wenn sie fortgesetzt wird.</translation>
    </message>
</context>
<context>
    <name>DatabaseListView</name>
    <message>
        <source>Hosted Databases</source>
        <translation>Bereitgestellte Datenbanken</translation>
    </message>
    <message>
        <source>Send Message…</source>
        <translation>Nachricht senden …</translation>
    </message>
    <message>
        <source>Send a message to every connected client</source>
        <translation>Eine Nachricht an alle verbundenen Clients senden</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>No hosted databases.</source>
        <translation>Keine bereitgestellten Datenbanken.</translation>
    </message>
    <message>
        <source>Working on %1</source>
        <translation>%1 wird bearbeitet</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Send Message to All Clients</source>
        <translation>Nachricht an alle Clients senden</translation>
    </message>
    <message>
        <source>No command for this state</source>
        <translation>Kein Befehl für diesen Status</translation>
    </message>
</context>
<context>
    <name>DatabaseTableModel</name>
    <message>
        <source>Commands for %1</source>
        <translation>Befehle für %1</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
</context>
<context>
    <name>EventLogModel</name>
    <message>
        <source>Host: %1</source>
        <translation>Host: %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
</context>
<context>
    <name>EventLogReader</name>
    <message>
        <source>The server&apos;s event log %1 does not exist. Is FileMaker Server installed in this folder, and has it started once?</source>
        <translation>Das Ereignisprotokoll des Servers %1 existiert nicht. Ist FileMaker Server in diesem Ordner installiert und wurde er schon einmal gestartet?</translation>
    </message>
    <message>
        <source>The server&apos;s event log %1 is a folder, not a file.</source>
        <translation>Das Ereignisprotokoll des Servers %1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>Permission denied reading the server&apos;s event log %1. It belongs to the server&apos;s account and the group “%2”: add your account to that group (%3), then log out and in again.</source>
        <translation>Keine Berechtigung zum Lesen des Ereignisprotokolls des Servers %1. Es gehört dem Konto des Servers und der Gruppe „%2“: Fügen Sie Ihr Konto dieser Gruppe hinzu (%3), und melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>The server&apos;s event log %1 cannot be read: %2.</source>
        <translation>Das Ereignisprotokoll des Servers %1 kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>EventLogView</name>
    <message>
        <source>Server Events</source>
        <translation>Server-Ereignisse</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Stufe:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Alle Stufen</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Fehler und Warnungen</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>Text in any column</source>
        <translation>Text in einer beliebigen Spalte</translation>
    </message>
    <message>
        <source>Server events</source>
        <translation>Server-Ereignisse</translation>
    </message>
    <message>
        <source>Reading the server&apos;s event log…</source>
        <translation>Ereignisprotokoll des Servers wird gelesen …</translation>
    </message>
    <message>
        <source>The server&apos;s event log %1 holds no events yet.</source>
        <translation>Das Ereignisprotokoll des Servers %1 enthält noch keine Ereignisse.</translation>
    </message>
    <message>
        <source>No events match the filter.</source>
        <translation>Keine Ereignisse entsprechen dem Filter.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the newest %n lines of %2</source>
        <translation>
            <numerusform>%1 der neuesten Zeile von %2</numerusform>
            <numerusform>%1 der neuesten %n Zeilen von %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The newest %n lines of %1</source>
        <translation>
            <numerusform>Die neueste Zeile von %1</numerusform>
            <numerusform>Die neuesten %n Zeilen von %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HealthAnnouncer</name>
    <message>
        <source>Health problem: %1</source>
        <translation>Zustandsproblem: %1</translation>
    </message>
    <message>
        <source>Health warning: %1</source>
        <translation>Zustandswarnung: %1</translation>
    </message>
</context>
<context>
    <name>HealthItems</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Disk space: checking…</source>
        <translation>Speicherplatz: wird geprüft …</translation>
    </message>
    <message>
        <source>Last backup: checking…</source>
        <translation>Letzte Sicherung: wird geprüft …</translation>
    </message>
    <message>
        <source>SSL certificate: checking…</source>
        <translation>SSL-Zertifikat: wird geprüft …</translation>
    </message>
    <message>
        <source>Server events: checking…</source>
        <translation>Server-Ereignisse: werden geprüft …</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Noch nicht geprüft.</translation>
    </message>
    <message>
        <source>Disk space: unknown</source>
        <translation>Speicherplatz: unbekannt</translation>
    </message>
    <message>
        <source>%1 free (%2 %)</source>
        <translation>%1 frei (%2 %)</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>%1 on %2 of %3, holding %4</source>
        <translation>%1 auf %2 (%3 gesamt), enthält %4</translation>
    </message>
    <message>
        <source>Disk %1 % free</source>
        <translation>Festplatte %1 % frei</translation>
    </message>
    <message>
        <source>Disk space: %1</source>
        <translation>Speicherplatz: %1</translation>
    </message>
    <message>
        <source>Warning under %1 % or %2 GB free, problem under %3 % or %4 GB.</source>
        <translation>Warnung unter %1 % oder %2 GB frei, Problem unter %3 % oder %4 GB.</translation>
    </message>
    <message>
        <source>Last backup: unknown</source>
        <translation>Letzte Sicherung: unbekannt</translation>
    </message>
    <message>
        <source>No backup found</source>
        <translation>Keine Sicherung gefunden</translation>
    </message>
    <message>
        <source>The backup folders hold nothing.</source>
        <translation>Die Sicherungsordner sind leer.</translation>
    </message>
    <message>
        <source>Last backup %1 ago</source>
        <translation>Letzte Sicherung vor %1</translation>
    </message>
    <message>
        <source>Backup %1 old</source>
        <translation>Sicherung vor %1</translation>
    </message>
    <message>
        <source>Newest: %1, written %2.</source>
        <translation>Neueste: %1, geschrieben %2.</translation>
    </message>
    <message numerus="yes">
        <source>Warning past %n hours</source>
        <translation>
            <numerusform>Warnung nach %n Stunde</numerusform>
            <numerusform>Warnung nach %n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>problem past %n hours</source>
        <translation>
            <numerusform>Problem nach %n Stunde</numerusform>
            <numerusform>Problem nach %n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>SSL certificate: unknown</source>
        <translation>SSL-Zertifikat: unbekannt</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>Certificate expired on %1</source>
        <translation>Zertifikat am %1 abgelaufen</translation>
    </message>
    <message>
        <source>Certificate expired</source>
        <translation>Zertifikat abgelaufen</translation>
    </message>
    <message numerus="yes">
        <source>Certificate valid until %1 (%n days)</source>
        <translation>
            <numerusform>Zertifikat gültig bis %1 (%n Tag)</numerusform>
            <numerusform>Zertifikat gültig bis %1 (%n Tage)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Certificate expires in %n days</source>
        <translation>
            <numerusform>Zertifikat läuft in %n Tag ab</numerusform>
            <numerusform>Zertifikat läuft in %n Tagen ab</numerusform>
        </translation>
    </message>
    <message>
        <source>, the server&apos;s default</source>
        <translation>, Standardzertifikat des Servers</translation>
    </message>
    <message>
        <source>, self-signed</source>
        <translation>, selbstsigniert</translation>
    </message>
    <message>
        <source>Presented on 127.0.0.1:%1 for %2.</source>
        <translation>Auf 127.0.0.1:%1 für %2 vorgelegt.</translation>
    </message>
    <message>
        <source>Browsers and clients do not trust it without being told to.</source>
        <translation>Browser und Clients vertrauen ihm nur, wenn man es ihnen ausdrücklich sagt.</translation>
    </message>
    <message numerus="yes">
        <source>Warning under %n days left</source>
        <translation>
            <numerusform>Warnung unter %n verbleibendem Tag</numerusform>
            <numerusform>Warnung unter %n verbleibenden Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>problem under %n days</source>
        <translation>
            <numerusform>Problem unter %n Tag</numerusform>
            <numerusform>Problem unter %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Server events: unknown</source>
        <translation>Server-Ereignisse: unbekannt</translation>
    </message>
    <message>
        <source>Server events: no errors or warnings in 24 hours</source>
        <translation>Server-Ereignisse: keine Fehler oder Warnungen in 24 Stunden</translation>
    </message>
    <message>
        <source>Server events: %1, %2 in 24 hours</source>
        <translation>Server-Ereignisse: %1, %2 in 24 Stunden</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n Warnung</numerusform>
            <numerusform>%n Warnungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n server errors</source>
        <translation>
            <numerusform>%n Serverfehler</numerusform>
            <numerusform>%n Serverfehler</numerusform>
        </translation>
    </message>
    <message>
        <source>Error and Warning lines of the server&apos;s Event.log in the last 24 hours.</source>
        <translation>Zeilen mit „Error“ und „Warning“ in der Event.log des Servers in den letzten 24 Stunden.</translation>
    </message>
</context>
<context>
    <name>HealthPresentation</name>
    <message>
        <source>Fine</source>
        <translation>In Ordnung</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>HealthReadings</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>%1 cannot be read: permission denied. Ask for your account to be added to the group that owns it.</source>
        <translation>%1 kann nicht gelesen werden: keine Berechtigung. Lassen Sie Ihr Konto der Gruppe hinzufügen, der es gehört.</translation>
    </message>
    <message>
        <source>The volume of %1 cannot be read.</source>
        <translation>Das Volume von %1 kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>HealthSection</name>
    <message>
        <source>Health</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Check health now</source>
        <translation>Zustand jetzt prüfen</translation>
    </message>
    <message>
        <source>Read disk space, backups, certificate and events again now</source>
        <translation>Speicherplatz, Sicherungen, Zertifikat und Ereignisse jetzt erneut lesen</translation>
    </message>
    <message>
        <source>Server events</source>
        <translation>Server-Ereignisse</translation>
    </message>
    <message>
        <source>Show the server&apos;s events</source>
        <translation>Ereignisse des Servers anzeigen</translation>
    </message>
    <message>
        <source>Schedules…</source>
        <translation>Zeitpläne …</translation>
    </message>
    <message>
        <source>Show the server&apos;s schedules</source>
        <translation>Zeitpläne des Servers anzeigen</translation>
    </message>
</context>
<context>
    <name>LogCard</name>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>End the command that is running</source>
        <translation>Den laufenden Befehl beenden</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source> (simulated server)</source>
        <translation> (simulierter Server)</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen …</translation>
    </message>
    <message>
        <source>&amp;Server</source>
        <translation>&amp;Server</translation>
    </message>
    <message>
        <source>Server &amp;Events…</source>
        <translation>Server-&amp;Ereignisse …</translation>
    </message>
    <message>
        <source>Schedules…</source>
        <translation>Zeitpläne …</translation>
    </message>
</context>
<context>
    <name>MenuDelegate</name>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
</context>
<context>
    <name>NetworkFailureText</name>
    <message>
        <source>The request timed out.</source>
        <translation>Die Anfrage hat das Zeitlimit überschritten.</translation>
    </message>
</context>
<context>
    <name>OnDemandModule</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 belongs to another version of Vantorel</source>
        <translation>%1 gehört zu einer anderen Version von Vantorel</translation>
    </message>
    <message>
        <source>%1 was not found</source>
        <translation>%1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The part of Vantorel that reaches the keyring and the network could not be loaded: %1. Reinstall Vantorel.</source>
        <translation>Der Teil von Vantorel, der den Schlüsselbund und das Netzwerk erreicht, konnte nicht geladen werden: %1. Installieren Sie Vantorel neu.</translation>
    </message>
</context>
<context>
    <name>OwnCommand</name>
    <message>
        <source>Start Database Server</source>
        <translation>Datenbank-Server starten</translation>
    </message>
    <message>
        <source>Stop Database Server</source>
        <translation>Datenbank-Server beenden</translation>
    </message>
    <message>
        <source>Restart Database Server</source>
        <translation>Datenbank-Server neu starten</translation>
    </message>
    <message>
        <source>Start Server Service</source>
        <translation>Server-Dienst starten</translation>
    </message>
    <message>
        <source>Stop Server Service</source>
        <translation>Server-Dienst beenden</translation>
    </message>
</context>
<context>
    <name>PasswordField</name>
    <message>
        <source>Hide password</source>
        <translation>Passwort ausblenden</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort einblenden</translation>
    </message>
</context>
<context>
    <name>PendingAction</name>
    <message>
        <source>Stop FileMaker Server?</source>
        <translation>FileMaker Server beenden?</translation>
    </message>
    <message>
        <source>All connected clients will be disconnected.</source>
        <translation>Alle verbundenen Clients werden getrennt.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Restart FileMaker Server?</source>
        <translation>FileMaker Server neu starten?</translation>
    </message>
    <message>
        <source>The Database Server will stop and then start again, disconnecting all clients.</source>
        <translation>Der Datenbank-Server wird beendet und wieder gestartet; dabei werden alle Clients getrennt.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>This stops the entire FileMaker Server background service, not just the Database Server. Admin authentication will be required.</source>
        <translation>Damit wird der gesamte Hintergrunddienst von FileMaker Server beendet, nicht nur der Datenbank-Server. Eine Administrator-Authentifizierung ist erforderlich.</translation>
    </message>
    <message>
        <source>Stop Service</source>
        <translation>Dienst beenden</translation>
    </message>
    <message>
        <source>Stop the FileMaker Server service?</source>
        <translation>Den FileMaker Server-Dienst beenden?</translation>
    </message>
</context>
<context>
    <name>ProcessListView</name>
    <message>
        <source>Server Processes</source>
        <translation>Serverprozesse</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
</context>
<context>
    <name>ProcessRow</name>
    <message>
        <source>Auto-restart</source>
        <translation>Auto-Neustart</translation>
    </message>
    <message>
        <source>Restart this process automatically if it stops unexpectedly</source>
        <translation>Diesen Prozess automatisch neu starten, wenn er unerwartet endet</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>%1: working</source>
        <translation>%1: in Arbeit</translation>
    </message>
    <message>
        <source>Auto-restart %1</source>
        <translation>Auto-Neustart für %1</translation>
    </message>
</context>
<context>
    <name>ProcessRowState</name>
    <message>
        <source>Status unavailable</source>
        <translation>Kein Status</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>The Admin Console, and fmsadmin commands that need it (such as the client list in this app), may be unavailable until the Admin Server is running again.</source>
        <translation>Die Admin Console und die fmsadmin-Befehle, die sie benötigen (etwa die Client-Liste in diesem Programm), sind möglicherweise erst wieder verfügbar, wenn der Admin Server wieder läuft.</translation>
    </message>
    <message>
        <source>Services that depend on it are unavailable until it is running again.</source>
        <translation>Dienste, die davon abhängen, sind erst wieder verfügbar, wenn er wieder läuft.</translation>
    </message>
    <message>
        <source>Stop %1?</source>
        <translation>%1 beenden?</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Restart %1?</source>
        <translation>%1 neu starten?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
</context>
<context>
    <name>ProcessRunner</name>
    <message>
        <source>Failed to launch %1: %2</source>
        <translation>%1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>the program is quitting</source>
        <translation>das Programm wird beendet</translation>
    </message>
    <message>
        <source>No answer in %1 s</source>
        <translation>Keine Antwort nach %1 s</translation>
    </message>
    <message>
        <source>The exit status of %1 could not be read, so it counts as a failure.</source>
        <translation>Der Exit-Status von %1 konnte nicht gelesen werden; der Befehl gilt daher als fehlgeschlagen.</translation>
    </message>
    <message>
        <source>… output cut after 16 MiB</source>
        <translation>… Ausgabe nach 16 MiB abgeschnitten</translation>
    </message>
    <message>
        <source>the user name or password contains a line break</source>
        <translation>der Benutzername oder das Passwort enthält einen Zeilenumbruch</translation>
    </message>
</context>
<context>
    <name>RunningCommandBar</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>End the command that is running</source>
        <translation>Den laufenden Befehl beenden</translation>
    </message>
    <message>
        <source>Working… %1</source>
        <translation>In Arbeit … %1</translation>
    </message>
</context>
<context>
    <name>ScheduleListView</name>
    <message>
        <source>Schedules</source>
        <translation>Zeitpläne</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Run Now…</source>
        <translation>Jetzt ausführen …</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>No schedules.</source>
        <translation>Keine Zeitpläne.</translation>
    </message>
    <message>
        <source>Run Now</source>
        <translation>Jetzt ausführen</translation>
    </message>
    <message>
        <source>Run %1 now</source>
        <translation>%1 jetzt ausführen</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>%1 aktivieren</translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation>%1 deaktivieren</translation>
    </message>
    <message>
        <source>Run “%1” now?</source>
        <translation>„%1“ jetzt ausführen?</translation>
    </message>
    <message>
        <source>The server runs the schedule at once, whatever its next time is.</source>
        <translation>Der Server führt den Zeitplan sofort aus, unabhängig von seinem nächsten Termin.</translation>
    </message>
</context>
<context>
    <name>SendMessageDialog</name>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>ServerController</name>
    <message>
        <source>Ready.</source>
        <translation>Bereit.</translation>
    </message>
    <message>
        <source>The password could not be read from the %1. Unlock it, or enter the password in Settings.</source>
        <translation>Das Passwort konnte nicht aus dem %1 gelesen werden. Entsperren Sie ihn, oder geben Sie das Passwort in den Einstellungen ein.</translation>
    </message>
    <message>
        <source>Client disconnected.</source>
        <translation>Client getrennt.</translation>
    </message>
    <message>
        <source>Failed to disconnect client.</source>
        <translation>Der Client konnte nicht getrennt werden.</translation>
    </message>
    <message>
        <source>Stop %1: done.</source>
        <translation>%1 beenden: erledigt.</translation>
    </message>
    <message>
        <source>Stop %1 failed: %2</source>
        <translation>%1 beenden fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Restart %1: done.</source>
        <translation>%1 neu starten: erledigt.</translation>
    </message>
    <message>
        <source>Restart %1 failed: %2</source>
        <translation>%1 neu starten fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Start %1: done.</source>
        <translation>%1 starten: erledigt.</translation>
    </message>
    <message>
        <source>Start %1 failed: %2</source>
        <translation>%1 starten fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>%1: already running.</source>
        <translation>%1: läuft bereits.</translation>
    </message>
    <message>
        <source>Could not read auto-restart setting: %1</source>
        <translation>Die Einstellung für den automatischen Neustart konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Auto-restart for %1: on.</source>
        <translation>Automatischer Neustart für %1: ein.</translation>
    </message>
    <message>
        <source>Auto-restart for %1: off.</source>
        <translation>Automatischer Neustart für %1: aus.</translation>
    </message>
    <message>
        <source>Setting auto-restart for %1 failed: %2</source>
        <translation>Automatischen Neustart für %1 festlegen fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Running: %1 ...</source>
        <translation>Wird ausgeführt: %1 ...</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %n seconds.</source>
        <translation>
            <numerusform>Nach %n Sekunde abgebrochen.</numerusform>
            <numerusform>Nach %n Sekunden abgebrochen.</numerusform>
        </translation>
    </message>
    <message>
        <source>It runs as administrator and cannot be cancelled from here. Still waiting for it to finish.</source>
        <translation>Der Befehl läuft als Administrator und kann hier nicht abgebrochen werden. Es wird weiter auf sein Ende gewartet.</translation>
    </message>
    <message>
        <source>Cancelled while waiting for the password. Nothing was run.</source>
        <translation>Beim Warten auf das Passwort abgebrochen. Es wurde nichts ausgeführt.</translation>
    </message>
    <message>
        <source>Waiting for the password from the keyring…</source>
        <translation>Warten auf das Passwort aus dem Schlüsselbund …</translation>
    </message>
    <message>
        <source>The keyring did not answer within a minute, so the command did not run. Unlock the keyring or enter the password in Settings, then try again.</source>
        <translation>Der Schlüsselbund hat nicht innerhalb einer Minute geantwortet, daher wurde der Befehl nicht ausgeführt. Entsperren Sie den Schlüsselbund oder geben Sie das Passwort in den Einstellungen ein, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>%1 beenden</translation>
    </message>
    <message>
        <source>Restart %1</source>
        <translation>%1 neu starten</translation>
    </message>
    <message>
        <source>Start %1</source>
        <translation>%1 starten</translation>
    </message>
    <message>
        <source>Auto-restart for %1</source>
        <translation>Automatischer Neustart für %1</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %n s.</source>
        <translation>
            <numerusform>Nach %n s abgebrochen.</numerusform>
            <numerusform>Nach %n s abgebrochen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server&apos;s status cannot be checked: %1</source>
        <translation>Der Status des Servers kann nicht geprüft werden: %1</translation>
    </message>
</context>
<context>
    <name>SettingsGeneralTab</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Takes effect when Vantorel next starts.</source>
        <translation>Gilt ab dem nächsten Start von Vantorel.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Automatically check for updates on launch</source>
        <translation>Beim Start automatisch nach Updates suchen</translation>
    </message>
</context>
<context>
    <name>SettingsHealthTab</name>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> Stunden</translation>
    </message>
    <message>
        <source> days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen …</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Disk warning under percent free</source>
        <translation>Festplattenwarnung unter Prozent frei</translation>
    </message>
    <message>
        <source>Disk warning under gigabytes free</source>
        <translation>Festplattenwarnung unter Gigabyte frei</translation>
    </message>
    <message>
        <source>Disk problem under percent free</source>
        <translation>Festplattenproblem unter Prozent frei</translation>
    </message>
    <message>
        <source>Disk problem under gigabytes free</source>
        <translation>Festplattenproblem unter Gigabyte frei</translation>
    </message>
    <message>
        <source>Backup warning after hours</source>
        <translation>Sicherungswarnung nach Stunden</translation>
    </message>
    <message>
        <source>Backup problem after hours</source>
        <translation>Sicherungsproblem nach Stunden</translation>
    </message>
    <message>
        <source>Certificate warning under days left</source>
        <translation>Zertifikatswarnung unter verbleibenden Tagen</translation>
    </message>
    <message>
        <source>Certificate problem under days left</source>
        <translation>Zertifikatsproblem unter verbleibenden Tagen</translation>
    </message>
    <message>
        <source>HTTPS port</source>
        <translation>HTTPS-Port</translation>
    </message>
    <message>
        <source>Additional backup folders</source>
        <translation>Weitere Sicherungsordner</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Ordnerpfad</translation>
    </message>
    <message>
        <source>New backup folder</source>
        <translation>Neuer Sicherungsordner</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>Disk warning under:</source>
        <translation>Festplattenwarnung unter:</translation>
    </message>
    <message>
        <source>Disk problem under:</source>
        <translation>Festplattenproblem unter:</translation>
    </message>
    <message>
        <source>Backup warning after:</source>
        <translation>Sicherungswarnung nach:</translation>
    </message>
    <message>
        <source>Backup problem after:</source>
        <translation>Sicherungsproblem nach:</translation>
    </message>
    <message>
        <source>Certificate warning under:</source>
        <translation>Zertifikatswarnung unter:</translation>
    </message>
    <message>
        <source>Certificate problem under:</source>
        <translation>Zertifikatsproblem unter:</translation>
    </message>
    <message>
        <source>HTTPS port on this machine:</source>
        <translation>HTTPS-Port auf diesem Rechner:</translation>
    </message>
    <message>
        <source>Backup folders besides %1:</source>
        <translation>Sicherungsordner neben %1:</translation>
    </message>
    <message>
        <source>Choose a Backup Folder</source>
        <translation>Sicherungsordner auswählen</translation>
    </message>
</context>
<context>
    <name>SettingsOptionsTab</name>
    <message>
        <source>Force disconnect clients immediately when stopping or restarting</source>
        <translation>Clients beim Beenden oder Neustarten sofort zwangsweise trennen</translation>
    </message>
    <message>
        <source>Keep running in the system tray when the window is closed</source>
        <translation>Beim Schließen des Fensters im Infobereich weiterlaufen</translation>
    </message>
    <message>
        <source>Notify me when the server&apos;s status changes</source>
        <translation>Benachrichtigen, wenn sich der Serverstatus ändert</translation>
    </message>
    <message>
        <source>Message sent to clients when disconnected:</source>
        <translation>Nachricht an Clients beim Trennen:</translation>
    </message>
</context>
<context>
    <name>SettingsServerTab</name>
    <message>
        <source>Use</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Path to fmsadmin</source>
        <translation>Pfad zu fmsadmin</translation>
    </message>
    <message>
        <source>Admin Console Credentials</source>
        <translation>Anmeldedaten der Admin Console</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Standard: %1</translation>
    </message>
    <message>
        <source>The %1 is not available, so the password is kept only until the program quits.</source>
        <translation>Der %1 ist nicht verfügbar; das Passwort wird daher nur bis zum Beenden des Programms aufbewahrt.</translation>
    </message>
    <message>
        <source>Stored securely in the %1.</source>
        <translation>Sicher im %1 gespeichert.</translation>
    </message>
    <message>
        <source>Pass the password on the command line (other users of this computer can see it)</source>
        <translation>Passwort in der Befehlszeile übergeben (andere Benutzer dieses Computers können es sehen)</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>These settings cannot be saved, so changes last only until the program quits.</source>
        <translation>Diese Einstellungen können nicht gespeichert werden; Änderungen gelten nur bis zum Beenden des Programms.</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Zustand</translation>
    </message>
</context>
<context>
    <name>SheetStyles</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>StatusAnnouncer</name>
    <message>
        <source>FileMaker Server is running again</source>
        <translation>FileMaker Server läuft wieder</translation>
    </message>
    <message>
        <source>FileMaker Server stopped</source>
        <translation>FileMaker Server wurde beendet</translation>
    </message>
    <message>
        <source>The FileMaker Server service is offline</source>
        <translation>Der FileMaker Server-Dienst ist offline</translation>
    </message>
    <message>
        <source>%1: done.</source>
        <translation>%1: erledigt.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 um %2</translation>
    </message>
</context>
<context>
    <name>StatusPresentation</name>
    <message>
        <source>Running</source>
        <translation>Wird ausgeführt</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Service Offline</source>
        <translation>Dienst offline</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Clients and databases are shown while the server is running</source>
        <translation>Clients und Datenbanken werden angezeigt, solange der Server läuft</translation>
    </message>
    <message>
        <source>Set admin credentials in Settings to see clients and databases</source>
        <translation>Geben Sie in den Einstellungen die Admin-Anmeldedaten ein, um Clients und Datenbanken zu sehen</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message numerus="yes">
        <source>%n hosted databases</source>
        <translation>
            <numerusform>%n bereitgestellte Datenbank</numerusform>
            <numerusform>%n bereitgestellte Datenbanken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connected clients</source>
        <translation>
            <numerusform>%n verbundener Client</numerusform>
            <numerusform>%n verbundene Clients</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked %1</source>
        <translation>Geprüft %1</translation>
    </message>
</context>
<context>
    <name>StatusSection</name>
    <message>
        <source>Refresh status</source>
        <translation>Status aktualisieren</translation>
    </message>
    <message>
        <source>Check the server&apos;s status now</source>
        <translation>Den Serverstatus jetzt prüfen</translation>
    </message>
    <message>
        <source>Connected clients</source>
        <translation>Verbundene Clients</translation>
    </message>
    <message>
        <source>Show the connected clients</source>
        <translation>Die verbundenen Clients anzeigen</translation>
    </message>
    <message>
        <source>Hosted databases</source>
        <translation>Bereitgestellte Datenbanken</translation>
    </message>
    <message>
        <source>Show the hosted databases</source>
        <translation>Die bereitgestellten Datenbanken anzeigen</translation>
    </message>
</context>
<context>
    <name>StatusTrayIcon</name>
    <message>
        <source>Show %1</source>
        <translation>%1 anzeigen</translation>
    </message>
    <message>
        <source>Start Database Server</source>
        <translation>Datenbank-Server starten</translation>
    </message>
    <message>
        <source>Stop Database Server</source>
        <translation>Datenbank-Server beenden</translation>
    </message>
    <message>
        <source>Restart Database Server</source>
        <translation>Datenbank-Server neu starten</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 beenden</translation>
    </message>
</context>
<context>
    <name>TerminalDialogue</name>
    <message>
        <source>Authentication failed: the Admin Console name or password was refused.</source>
        <translation>Authentifizierung fehlgeschlagen: Der Name oder das Passwort für die Admin Console wurde abgelehnt.</translation>
    </message>
</context>
<context>
    <name>TrayTexts</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message numerus="yes">
        <source>%n connected clients</source>
        <translation>
            <numerusform>%n verbundener Client</numerusform>
            <numerusform>%n verbundene Clients</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hosted databases</source>
        <translation>
            <numerusform>%n bereitgestellte Datenbank</numerusform>
            <numerusform>%n bereitgestellte Datenbanken</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateCheckView</name>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Nach Updates wird gesucht …</translation>
    </message>
    <message>
        <source>You&apos;re Up to Date</source>
        <translation>Vantorel ist auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Couldn&apos;t Check for Updates</source>
        <translation>Suche nach Updates fehlgeschlagen</translation>
    </message>
    <message>
        <source>Downloading Update…</source>
        <translation>Update wird geladen …</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Download-Fortschritt</translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>Download abgeschlossen</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>The address of the update information is not an HTTPS address.</source>
        <translation>Die Adresse der Update-Informationen ist keine HTTPS-Adresse.</translation>
    </message>
    <message>
        <source>Invalid download link.</source>
        <translation>Ungültiger Download-Link.</translation>
    </message>
    <message>
        <source>Save Update</source>
        <translation>Update sichern</translation>
    </message>
</context>
<context>
    <name>UpdateDownload</name>
    <message>
        <source>Could not save the downloaded file: %1</source>
        <translation>Die geladene Datei konnte nicht gesichert werden: %1</translation>
    </message>
</context>
<context>
    <name>UpdateSheetContent</name>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Laden und installieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Vantorel %1 is the latest version.</source>
        <translation>Vantorel %1 ist die neueste Version.</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Version %1 (%2)</translation>
    </message>
</context>
<context>
    <name>VersionInfoDecoding</name>
    <message>
        <source>&quot;%1&quot; is not a string</source>
        <translation>„%1“ ist keine Zeichenkette</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>„%1“ ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is out of range</source>
        <translation>„%1“ liegt außerhalb des zulässigen Bereichs</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list</source>
        <translation>„%1“ ist keine Liste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has an entry that is not a string (entry %2)</source>
        <translation>„%1“ hat einen Eintrag, der keine Zeichenkette ist (Eintrag %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an object</source>
        <translation>„%1“ ist kein Objekt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>„%1“ fehlt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is null</source>
        <translation>„%1“ ist null</translation>
    </message>
    <message>
        <source>The update information could not be read: %1.</source>
        <translation>Die Update-Informationen konnten nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at offset %2)</source>
        <translation>sie sind kein gültiges JSON (%1 bei Position %2)</translation>
    </message>
    <message>
        <source>it is not a JSON object</source>
        <translation>sie sind kein JSON-Objekt</translation>
    </message>
</context>
</TS>
