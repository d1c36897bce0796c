<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutPanel</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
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
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
</context>
<context>
    <name>BusySpinner</name>
    <message>
        <source>Working</source>
        <translation>En cours</translation>
    </message>
</context>
<context>
    <name>CertificateProbe</name>
    <message>
        <source>TLS is not available to this program.</source>
        <translation>TLS n’est pas disponible pour ce programme.</translation>
    </message>
    <message>
        <source>Nothing is listening on %1.</source>
        <translation>Rien n’écoute sur %1.</translation>
    </message>
    <message>
        <source>%1 did not complete a TLS handshake in time.</source>
        <translation>%1 n’a pas terminé la négociation TLS à temps.</translation>
    </message>
    <message>
        <source>No TLS handshake with %1: %2</source>
        <translation>Aucune négociation TLS avec %1 : %2</translation>
    </message>
    <message>
        <source>%1 presented no certificate.</source>
        <translation>%1 n’a présenté aucun certificat.</translation>
    </message>
</context>
<context>
    <name>ClientListTexts</name>
    <message>
        <source>this client</source>
        <translation>ce client</translation>
    </message>
    <message>
        <source>Disconnect %1</source>
        <translation>Déconnecter %1</translation>
    </message>
    <message>
        <source>Disconnect Client?</source>
        <translation>Déconnecter le client ?</translation>
    </message>
    <message>
        <source>Disconnect %1?
(Client ID %2)</source>
        <translation>Déconnecter %1 ?
(ID client %2)</translation>
    </message>
    <message>
        <source>This immediately disconnects the client from the server.</source>
        <translation>Le client est immédiatement déconnecté du serveur.</translation>
    </message>
</context>
<context>
    <name>ClientListView</name>
    <message>
        <source>Connected Clients</source>
        <translation>Clients connectés</translation>
    </message>
    <message>
        <source>No clients connected.</source>
        <translation>Aucun client connecté.</translation>
    </message>
    <message>
        <source>Send Message…</source>
        <translation>Envoyer un message…</translation>
    </message>
    <message>
        <source>Send a message to the selected client</source>
        <translation>Envoyer un message au client sélectionné</translation>
    </message>
    <message>
        <source>Auto-refresh</source>
        <translation>Actualisation auto</translation>
    </message>
    <message>
        <source>Automatically refreshes the list every 5 seconds</source>
        <translation>Actualise la liste toutes les 5 secondes</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Actualiser maintenant</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Send Message to %1</source>
        <translation>Envoyer un message à %1</translation>
    </message>
    <message>
        <source>Disconnect…</source>
        <translation>Déconnecter…</translation>
    </message>
    <message>
        <source>Disconnect the selected client</source>
        <translation>Déconnecter le client sélectionné</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Untitled column %1</source>
        <translation>Colonne sans titre %1</translation>
    </message>
</context>
<context>
    <name>ClientTableModel</name>
    <message>
        <source>Disconnecting %1</source>
        <translation>Déconnexion de %1</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
</context>
<context>
    <name>CloseDatabaseAlert</name>
    <message>
        <source>Message to the users</source>
        <translation>Message aux utilisateurs</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Message :</translation>
    </message>
    <message>
        <source> s</source>
        <comment>seconds</comment>
        <translation> s</translation>
    </message>
    <message>
        <source>Delay in seconds</source>
        <translation>Délai en secondes</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Délai :</translation>
    </message>
    <message>
        <source>Users get the message and are disconnected when the delay has passed.</source>
        <translation>Les utilisateurs reçoivent le message et sont déconnectés à la fin du délai.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>fmsadmin not found at %1. Set the correct path in Settings.</source>
        <translation>fmsadmin est introuvable à l’emplacement %1. Indiquez le bon chemin dans les Réglages.</translation>
    </message>
    <message>
        <source>ended by signal %1</source>
        <translation>arrêté par le signal %1</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>code de sortie %1</translation>
    </message>
</context>
<context>
    <name>CompactLog</name>
    <message numerus="yes">
        <source>… (%Ln more characters on this line)</source>
        <translation>
            <numerusform>… (%Ln caractère de plus sur cette ligne)</numerusform>
            <numerusform>… (%Ln caractères de plus sur cette ligne)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… %Ln lines left out …</source>
        <translation>
            <numerusform>… %Ln ligne omise …</numerusform>
            <numerusform>… %Ln lignes omises …</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>About Vantorel</source>
        <translation>À propos de Vantorel</translation>
    </message>
    <message>
        <source>Server processes</source>
        <translation>Processus du serveur</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Database Server</source>
        <translation>Serveur de base de données</translation>
    </message>
    <message>
        <source>Controls the FileMaker Database Server that hosts your files. Requires Admin Console credentials.</source>
        <translation>Contrôle le Serveur de base de données FileMaker qui héberge vos fichiers. Nécessite les identifiants de l’Admin Console.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Start Database Server</source>
        <translation>Démarrer le Serveur de base de données</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop Database Server</source>
        <translation>Arrêter le Serveur de base de données</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Restart Database Server</source>
        <translation>Redémarrer le Serveur de base de données</translation>
    </message>
    <message>
        <source>Server Service</source>
        <translation>Service du serveur</translation>
    </message>
    <message>
        <source>Controls the underlying %1 background service. Requires administrator authentication.</source>
        <translation>Contrôle le service d’arrière-plan %1 sous-jacent. Nécessite une authentification d’administrateur.</translation>
    </message>
    <message>
        <source>Start service</source>
        <translation>Démarrer le service</translation>
    </message>
    <message>
        <source>Stop service</source>
        <translation>Arrêter le service</translation>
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
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Suspendre</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Close %1?</source>
        <translation>Fermer %1 ?</translation>
    </message>
    <message>
        <source>Pause %1?</source>
        <translation>Suspendre %1 ?</translation>
    </message>
    <message>
        <source>Users cannot work in it until it is resumed.</source>
        <translation>Les utilisateurs ne peuvent plus y travailler jusqu’à sa reprise.</translation>
    </message>
</context>
<context>
    <name>DatabaseListView</name>
    <message>
        <source>Hosted Databases</source>
        <translation>Bases de données hébergées</translation>
    </message>
    <message>
        <source>Send Message…</source>
        <translation>Envoyer un message…</translation>
    </message>
    <message>
        <source>Send a message to every connected client</source>
        <translation>Envoyer un message à tous les clients connectés</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Actualiser maintenant</translation>
    </message>
    <message>
        <source>No hosted databases.</source>
        <translation>Aucune base de données hébergée.</translation>
    </message>
    <message>
        <source>Working on %1</source>
        <translation>Traitement de %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Suspendre</translation>
    </message>
    <message>
        <source>Send Message to All Clients</source>
        <translation>Envoyer un message à tous les clients</translation>
    </message>
    <message>
        <source>No command for this state</source>
        <translation>Aucune commande pour cet état</translation>
    </message>
</context>
<context>
    <name>DatabaseTableModel</name>
    <message>
        <source>Commands for %1</source>
        <translation>Commandes pour %1</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
</context>
<context>
    <name>EventLogModel</name>
    <message>
        <source>Host: %1</source>
        <translation>Hôte : %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>EventLogReader</name>
    <message>
        <source>The server&apos;s event log %1 does not exist. Is FileMaker Server installed in this folder, and has it started once?</source>
        <translation>Le journal des événements du serveur %1 n’existe pas. FileMaker Server est-il installé dans ce dossier, et a-t-il démarré au moins une fois ?</translation>
    </message>
    <message>
        <source>The server&apos;s event log %1 is a folder, not a file.</source>
        <translation>Le journal des événements du serveur %1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>Permission denied reading the server&apos;s event log %1. It belongs to the server&apos;s account and the group “%2”: add your account to that group (%3), then log out and in again.</source>
        <translation>Permission refusée pour lire le journal des événements du serveur %1. Il appartient au compte du serveur et au groupe « %2 » : ajoutez votre compte à ce groupe (%3), puis fermez la session et rouvrez-la.</translation>
    </message>
    <message>
        <source>The server&apos;s event log %1 cannot be read: %2.</source>
        <translation>Impossible de lire le journal des événements du serveur %1 : %2.</translation>
    </message>
</context>
<context>
    <name>EventLogView</name>
    <message>
        <source>Server Events</source>
        <translation>Événements du serveur</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Actualiser maintenant</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Niveau :</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Tous les niveaux</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Erreurs et avertissements</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avertissements</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtre :</translation>
    </message>
    <message>
        <source>Text in any column</source>
        <translation>Texte dans n’importe quelle colonne</translation>
    </message>
    <message>
        <source>Server events</source>
        <translation>Événements du serveur</translation>
    </message>
    <message>
        <source>Reading the server&apos;s event log…</source>
        <translation>Lecture du journal des événements du serveur…</translation>
    </message>
    <message>
        <source>The server&apos;s event log %1 holds no events yet.</source>
        <translation>Le journal des événements du serveur %1 ne contient encore aucun événement.</translation>
    </message>
    <message>
        <source>No events match the filter.</source>
        <translation>Aucun événement ne correspond au filtre.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the newest %n lines of %2</source>
        <translation>
            <numerusform>%1 sur la dernière ligne de %2</numerusform>
            <numerusform>%1 sur les %n dernières lignes de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The newest %n lines of %1</source>
        <translation>
            <numerusform>La dernière ligne de %1</numerusform>
            <numerusform>Les %n dernières lignes de %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HealthAnnouncer</name>
    <message>
        <source>Health problem: %1</source>
        <translation>Problème de santé : %1</translation>
    </message>
    <message>
        <source>Health warning: %1</source>
        <translation>Avertissement de santé : %1</translation>
    </message>
</context>
<context>
    <name>HealthItems</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Disk space: checking…</source>
        <translation>Espace disque : vérification…</translation>
    </message>
    <message>
        <source>Last backup: checking…</source>
        <translation>Dernière sauvegarde : vérification…</translation>
    </message>
    <message>
        <source>SSL certificate: checking…</source>
        <translation>Certificat SSL : vérification…</translation>
    </message>
    <message>
        <source>Server events: checking…</source>
        <translation>Événements du serveur : vérification…</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Pas encore vérifié.</translation>
    </message>
    <message>
        <source>Disk space: unknown</source>
        <translation>Espace disque : inconnu</translation>
    </message>
    <message>
        <source>%1 free (%2 %)</source>
        <translation>%1 libres (%2 %)</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 on %2 of %3, holding %4</source>
        <translation>%1 sur %2 (%3 au total), qui contient %4</translation>
    </message>
    <message>
        <source>Disk %1 % free</source>
        <translation>Disque libre à %1 %</translation>
    </message>
    <message>
        <source>Disk space: %1</source>
        <translation>Espace disque : %1</translation>
    </message>
    <message>
        <source>Warning under %1 % or %2 GB free, problem under %3 % or %4 GB.</source>
        <translation>Avertissement sous %1 % ou %2 Go libres, problème sous %3 % ou %4 Go.</translation>
    </message>
    <message>
        <source>Last backup: unknown</source>
        <translation>Dernière sauvegarde : inconnue</translation>
    </message>
    <message>
        <source>No backup found</source>
        <translation>Aucune sauvegarde trouvée</translation>
    </message>
    <message>
        <source>The backup folders hold nothing.</source>
        <translation>Les dossiers de sauvegarde sont vides.</translation>
    </message>
    <message>
        <source>Last backup %1 ago</source>
        <translation>Dernière sauvegarde il y a %1</translation>
    </message>
    <message>
        <source>Backup %1 old</source>
        <translation>Sauvegarde vieille de %1</translation>
    </message>
    <message>
        <source>Newest: %1, written %2.</source>
        <translation>La plus récente : %1, écrite le %2.</translation>
    </message>
    <message numerus="yes">
        <source>Warning past %n hours</source>
        <translation>
            <numerusform>Avertissement après %n heure</numerusform>
            <numerusform>Avertissement après %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>problem past %n hours</source>
        <translation>
            <numerusform>problème après %n heure</numerusform>
            <numerusform>problème après %n heures</numerusform>
        </translation>
    </message>
    <message>
        <source>SSL certificate: unknown</source>
        <translation>Certificat SSL : inconnu</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Certificate expired on %1</source>
        <translation>Certificat expiré le %1</translation>
    </message>
    <message>
        <source>Certificate expired</source>
        <translation>Certificat expiré</translation>
    </message>
    <message numerus="yes">
        <source>Certificate valid until %1 (%n days)</source>
        <translation>
            <numerusform>Certificat valide jusqu’au %1 (%n jour)</numerusform>
            <numerusform>Certificat valide jusqu’au %1 (%n jours)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Certificate expires in %n days</source>
        <translation>
            <numerusform>Le certificat expire dans %n jour</numerusform>
            <numerusform>Le certificat expire dans %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>, the server&apos;s default</source>
        <translation>, celui du serveur par défaut</translation>
    </message>
    <message>
        <source>, self-signed</source>
        <translation>, auto-signé</translation>
    </message>
    <message>
        <source>Presented on 127.0.0.1:%1 for %2.</source>
        <translation>Présenté sur 127.0.0.1:%1 pour %2.</translation>
    </message>
    <message>
        <source>Browsers and clients do not trust it without being told to.</source>
        <translation>Les navigateurs et les clients ne lui font confiance que si on le leur indique.</translation>
    </message>
    <message numerus="yes">
        <source>Warning under %n days left</source>
        <translation>
            <numerusform>Avertissement sous %n jour restant</numerusform>
            <numerusform>Avertissement sous %n jours restants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>problem under %n days</source>
        <translation>
            <numerusform>problème sous %n jour</numerusform>
            <numerusform>problème sous %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Server events: unknown</source>
        <translation>Événements du serveur : inconnus</translation>
    </message>
    <message>
        <source>Server events: no errors or warnings in 24 hours</source>
        <translation>Événements du serveur : aucune erreur ni aucun avertissement en 24 heures</translation>
    </message>
    <message>
        <source>Server events: %1, %2 in 24 hours</source>
        <translation>Événements du serveur : %1, %2 en 24 heures</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n erreur</numerusform>
            <numerusform>%n erreurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n avertissement</numerusform>
            <numerusform>%n avertissements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n server errors</source>
        <translation>
            <numerusform>%n erreur du serveur</numerusform>
            <numerusform>%n erreurs du serveur</numerusform>
        </translation>
    </message>
    <message>
        <source>Error and Warning lines of the server&apos;s Event.log in the last 24 hours.</source>
        <translation>Lignes « Error » et « Warning » du fichier Event.log du serveur au cours des dernières 24 heures.</translation>
    </message>
</context>
<context>
    <name>HealthPresentation</name>
    <message>
        <source>Fine</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>HealthReadings</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 n’existe pas.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 n’est pas un dossier.</translation>
    </message>
    <message>
        <source>%1 cannot be read: permission denied. Ask for your account to be added to the group that owns it.</source>
        <translation>Impossible de lire %1 : permission refusée. Demandez que votre compte soit ajouté au groupe qui en est propriétaire.</translation>
    </message>
    <message>
        <source>The volume of %1 cannot be read.</source>
        <translation>Impossible de lire le volume de %1.</translation>
    </message>
</context>
<context>
    <name>HealthSection</name>
    <message>
        <source>Health</source>
        <translation>Santé</translation>
    </message>
    <message>
        <source>Check health now</source>
        <translation>Vérifier la santé maintenant</translation>
    </message>
    <message>
        <source>Read disk space, backups, certificate and events again now</source>
        <translation>Relire maintenant l’espace disque, les sauvegardes, le certificat et les événements</translation>
    </message>
    <message>
        <source>Server events</source>
        <translation>Événements du serveur</translation>
    </message>
    <message>
        <source>Show the server&apos;s events</source>
        <translation>Afficher les événements du serveur</translation>
    </message>
    <message>
        <source>Schedules…</source>
        <translation>Programmes…</translation>
    </message>
    <message>
        <source>Show the server&apos;s schedules</source>
        <translation>Afficher les programmes du serveur</translation>
    </message>
</context>
<context>
    <name>LogCard</name>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>End the command that is running</source>
        <translation>Arrêter la commande en cours</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source> (simulated server)</source>
        <translation> (serveur simulé)</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Quitter %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>&amp;Server</source>
        <translation>&amp;Serveur</translation>
    </message>
    <message>
        <source>Server &amp;Events…</source>
        <translation>Év&amp;énements du serveur…</translation>
    </message>
    <message>
        <source>Schedules…</source>
        <translation>Programmes…</translation>
    </message>
</context>
<context>
    <name>MenuDelegate</name>
    <message>
        <source>Settings…</source>
        <translation>Réglages…</translation>
    </message>
</context>
<context>
    <name>NetworkFailureText</name>
    <message>
        <source>The request timed out.</source>
        <translation>La requête a expiré.</translation>
    </message>
</context>
<context>
    <name>OnDemandModule</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 est manquant</translation>
    </message>
    <message>
        <source>%1 belongs to another version of Vantorel</source>
        <translation>%1 appartient à une autre version de Vantorel</translation>
    </message>
    <message>
        <source>%1 was not found</source>
        <translation>%1 est introuvable</translation>
    </message>
    <message>
        <source>The part of Vantorel that reaches the keyring and the network could not be loaded: %1. Reinstall Vantorel.</source>
        <translation>La partie de Vantorel qui accède au trousseau et au réseau n’a pas pu être chargée : %1. Réinstallez Vantorel.</translation>
    </message>
</context>
<context>
    <name>OwnCommand</name>
    <message>
        <source>Start Database Server</source>
        <translation>Démarrer le Serveur de base de données</translation>
    </message>
    <message>
        <source>Stop Database Server</source>
        <translation>Arrêter le Serveur de base de données</translation>
    </message>
    <message>
        <source>Restart Database Server</source>
        <translation>Redémarrer le Serveur de base de données</translation>
    </message>
    <message>
        <source>Start Server Service</source>
        <translation>Démarrer le service du serveur</translation>
    </message>
    <message>
        <source>Stop Server Service</source>
        <translation>Arrêter le service du serveur</translation>
    </message>
</context>
<context>
    <name>PasswordField</name>
    <message>
        <source>Hide password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
</context>
<context>
    <name>PendingAction</name>
    <message>
        <source>Stop FileMaker Server?</source>
        <translation>Arrêter FileMaker Server ?</translation>
    </message>
    <message>
        <source>All connected clients will be disconnected.</source>
        <translation>Tous les clients connectés seront déconnectés.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Restart FileMaker Server?</source>
        <translation>Redémarrer FileMaker Server ?</translation>
    </message>
    <message>
        <source>The Database Server will stop and then start again, disconnecting all clients.</source>
        <translation>Le Serveur de base de données s’arrête puis redémarre, en déconnectant tous les clients.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>This stops the entire FileMaker Server background service, not just the Database Server. Admin authentication will be required.</source>
        <translation>Cela arrête tout le service d’arrière-plan de FileMaker Server, et pas seulement le Serveur de base de données. Une authentification d’administrateur sera demandée.</translation>
    </message>
    <message>
        <source>Stop Service</source>
        <translation>Arrêter le service</translation>
    </message>
    <message>
        <source>Stop the FileMaker Server service?</source>
        <translation>Arrêter le service FileMaker Server ?</translation>
    </message>
</context>
<context>
    <name>ProcessListView</name>
    <message>
        <source>Server Processes</source>
        <translation>Processus du serveur</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Actualiser maintenant</translation>
    </message>
</context>
<context>
    <name>ProcessRow</name>
    <message>
        <source>Auto-restart</source>
        <translation>Relance auto</translation>
    </message>
    <message>
        <source>Restart this process automatically if it stops unexpectedly</source>
        <translation>Redémarrer automatiquement ce processus s’il s’arrête de façon inattendue</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>%1: working</source>
        <translation>%1 : en cours</translation>
    </message>
    <message>
        <source>Auto-restart %1</source>
        <translation>Relance auto de %1</translation>
    </message>
</context>
<context>
    <name>ProcessRowState</name>
    <message>
        <source>Status unavailable</source>
        <translation>État indisponible</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Démarré</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>The Admin Console, and fmsadmin commands that need it (such as the client list in this app), may be unavailable until the Admin Server is running again.</source>
        <translation>L’Admin Console et les commandes fmsadmin qui en dépendent (comme la liste des clients de cette app) peuvent rester indisponibles jusqu’à ce que l’Admin Server fonctionne de nouveau.</translation>
    </message>
    <message>
        <source>Services that depend on it are unavailable until it is running again.</source>
        <translation>Les services qui en dépendent restent indisponibles jusqu’à ce qu’il fonctionne de nouveau.</translation>
    </message>
    <message>
        <source>Stop %1?</source>
        <translation>Arrêter %1 ?</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Restart %1?</source>
        <translation>Redémarrer %1 ?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
</context>
<context>
    <name>ProcessRunner</name>
    <message>
        <source>Failed to launch %1: %2</source>
        <translation>Impossible de lancer %1 : %2</translation>
    </message>
    <message>
        <source>the program is quitting</source>
        <translation>le programme se ferme</translation>
    </message>
    <message>
        <source>No answer in %1 s</source>
        <translation>Aucune réponse en %1 s</translation>
    </message>
    <message>
        <source>The exit status of %1 could not be read, so it counts as a failure.</source>
        <translation>Le code de sortie de %1 n’a pas pu être lu : la commande compte comme un échec.</translation>
    </message>
    <message>
        <source>… output cut after 16 MiB</source>
        <translation>… sortie coupée après 16 Mio</translation>
    </message>
    <message>
        <source>the user name or password contains a line break</source>
        <translation>le nom d’utilisateur ou le mot de passe contient un saut de ligne</translation>
    </message>
</context>
<context>
    <name>RunningCommandBar</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>End the command that is running</source>
        <translation>Arrêter la commande en cours</translation>
    </message>
    <message>
        <source>Working… %1</source>
        <translation>En cours… %1</translation>
    </message>
</context>
<context>
    <name>ScheduleListView</name>
    <message>
        <source>Schedules</source>
        <translation>Programmes</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Actualiser maintenant</translation>
    </message>
    <message>
        <source>Run Now…</source>
        <translation>Exécuter maintenant…</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>No schedules.</source>
        <translation>Aucun programme.</translation>
    </message>
    <message>
        <source>Run Now</source>
        <translation>Exécuter maintenant</translation>
    </message>
    <message>
        <source>Run %1 now</source>
        <translation>Exécuter %1 maintenant</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>Activer %1</translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation>Désactiver %1</translation>
    </message>
    <message>
        <source>Run “%1” now?</source>
        <translation>Exécuter « %1 » maintenant ?</translation>
    </message>
    <message>
        <source>The server runs the schedule at once, whatever its next time is.</source>
        <translation>Le serveur exécute le programme immédiatement, quelle que soit sa prochaine exécution prévue.</translation>
    </message>
</context>
<context>
    <name>SendMessageDialog</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>ServerController</name>
    <message>
        <source>Ready.</source>
        <translation>Prêt.</translation>
    </message>
    <message>
        <source>The password could not be read from the %1. Unlock it, or enter the password in Settings.</source>
        <translation>Impossible de lire le mot de passe dans le %1. Déverrouillez-le ou saisissez le mot de passe dans les Réglages.</translation>
    </message>
    <message>
        <source>Client disconnected.</source>
        <translation>Client déconnecté.</translation>
    </message>
    <message>
        <source>Failed to disconnect client.</source>
        <translation>Impossible de déconnecter le client.</translation>
    </message>
    <message>
        <source>Stop %1: done.</source>
        <translation>Arrêter %1 : terminé.</translation>
    </message>
    <message>
        <source>Stop %1 failed: %2</source>
        <translation>Échec de l’arrêt de %1 : %2</translation>
    </message>
    <message>
        <source>Restart %1: done.</source>
        <translation>Redémarrer %1 : terminé.</translation>
    </message>
    <message>
        <source>Restart %1 failed: %2</source>
        <translation>Échec du redémarrage de %1 : %2</translation>
    </message>
    <message>
        <source>Start %1: done.</source>
        <translation>Démarrer %1 : terminé.</translation>
    </message>
    <message>
        <source>Start %1 failed: %2</source>
        <translation>Échec du démarrage de %1 : %2</translation>
    </message>
    <message>
        <source>%1: already running.</source>
        <translation>%1 : déjà en cours d’exécution.</translation>
    </message>
    <message>
        <source>Could not read auto-restart setting: %1</source>
        <translation>Impossible de lire le réglage de redémarrage automatique : %1</translation>
    </message>
    <message>
        <source>Auto-restart for %1: on.</source>
        <translation>Redémarrage automatique de %1 : activé.</translation>
    </message>
    <message>
        <source>Auto-restart for %1: off.</source>
        <translation>Redémarrage automatique de %1 : désactivé.</translation>
    </message>
    <message>
        <source>Setting auto-restart for %1 failed: %2</source>
        <translation>Échec du réglage du redémarrage automatique de %1 : %2</translation>
    </message>
    <message>
        <source>Running: %1 ...</source>
        <translation>Exécution : %1 ...</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %n seconds.</source>
        <translation>
            <numerusform>Annulé après %n seconde.</numerusform>
            <numerusform>Annulé après %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>It runs as administrator and cannot be cancelled from here. Still waiting for it to finish.</source>
        <translation>La commande s’exécute en tant qu’administrateur et ne peut pas être annulée d’ici. Attente de sa fin.</translation>
    </message>
    <message>
        <source>Cancelled while waiting for the password. Nothing was run.</source>
        <translation>Annulé pendant l’attente du mot de passe. Rien n’a été exécuté.</translation>
    </message>
    <message>
        <source>Waiting for the password from the keyring…</source>
        <translation>Attente du mot de passe du trousseau…</translation>
    </message>
    <message>
        <source>The keyring did not answer within a minute, so the command did not run. Unlock the keyring or enter the password in Settings, then try again.</source>
        <translation>Le trousseau n’a pas répondu en une minute : la commande n’a pas été exécutée. Déverrouillez le trousseau ou saisissez le mot de passe dans les Réglages, puis réessayez.</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>Arrêter %1</translation>
    </message>
    <message>
        <source>Restart %1</source>
        <translation>Redémarrer %1</translation>
    </message>
    <message>
        <source>Start %1</source>
        <translation>Démarrer %1</translation>
    </message>
    <message>
        <source>Auto-restart for %1</source>
        <translation>Redémarrage automatique de %1</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %n s.</source>
        <translation>
            <numerusform>Annulé après %n s.</numerusform>
            <numerusform>Annulé après %n s.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server&apos;s status cannot be checked: %1</source>
        <translation>Impossible de vérifier l’état du serveur : %1</translation>
    </message>
</context>
<context>
    <name>SettingsGeneralTab</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Takes effect when Vantorel next starts.</source>
        <translation>Prend effet au prochain démarrage de Vantorel.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Automatically check for updates on launch</source>
        <translation>Rechercher automatiquement les mises à jour au lancement</translation>
    </message>
</context>
<context>
    <name>SettingsHealthTab</name>
    <message>
        <source> GB</source>
        <translation> Go</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> heures</translation>
    </message>
    <message>
        <source> days</source>
        <translation> jours</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Disk warning under percent free</source>
        <translation>Avertissement disque sous le pourcentage libre</translation>
    </message>
    <message>
        <source>Disk warning under gigabytes free</source>
        <translation>Avertissement disque sous les gigaoctets libres</translation>
    </message>
    <message>
        <source>Disk problem under percent free</source>
        <translation>Problème disque sous le pourcentage libre</translation>
    </message>
    <message>
        <source>Disk problem under gigabytes free</source>
        <translation>Problème disque sous les gigaoctets libres</translation>
    </message>
    <message>
        <source>Backup warning after hours</source>
        <translation>Avertissement sauvegarde après heures</translation>
    </message>
    <message>
        <source>Backup problem after hours</source>
        <translation>Problème sauvegarde après heures</translation>
    </message>
    <message>
        <source>Certificate warning under days left</source>
        <translation>Avertissement certificat sous jours restants</translation>
    </message>
    <message>
        <source>Certificate problem under days left</source>
        <translation>Problème certificat sous jours restants</translation>
    </message>
    <message>
        <source>HTTPS port</source>
        <translation>Port HTTPS</translation>
    </message>
    <message>
        <source>Additional backup folders</source>
        <translation>Dossiers de sauvegarde supplémentaires</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Chemin du dossier</translation>
    </message>
    <message>
        <source>New backup folder</source>
        <translation>Nouveau dossier de sauvegarde</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>Disk warning under:</source>
        <translation>Avertissement disque sous :</translation>
    </message>
    <message>
        <source>Disk problem under:</source>
        <translation>Problème disque sous :</translation>
    </message>
    <message>
        <source>Backup warning after:</source>
        <translation>Avertissement sauvegarde après :</translation>
    </message>
    <message>
        <source>Backup problem after:</source>
        <translation>Problème sauvegarde après :</translation>
    </message>
    <message>
        <source>Certificate warning under:</source>
        <translation>Avertissement certificat sous :</translation>
    </message>
    <message>
        <source>Certificate problem under:</source>
        <translation>Problème certificat sous :</translation>
    </message>
    <message>
        <source>HTTPS port on this machine:</source>
        <translation>Port HTTPS sur cette machine :</translation>
    </message>
    <message>
        <source>Backup folders besides %1:</source>
        <translation>Dossiers de sauvegarde en plus de %1 :</translation>
    </message>
    <message>
        <source>Choose a Backup Folder</source>
        <translation>Choisir un dossier de sauvegarde</translation>
    </message>
</context>
<context>
    <name>SettingsOptionsTab</name>
    <message>
        <source>Force disconnect clients immediately when stopping or restarting</source>
        <translation>Forcer la déconnexion immédiate des clients à l’arrêt ou au redémarrage</translation>
    </message>
    <message>
        <source>Keep running in the system tray when the window is closed</source>
        <translation>Rester actif dans la zone de notification à la fermeture de la fenêtre</translation>
    </message>
    <message>
        <source>Notify me when the server&apos;s status changes</source>
        <translation>M’avertir quand l’état du serveur change</translation>
    </message>
    <message>
        <source>Message sent to clients when disconnected:</source>
        <translation>Message envoyé aux clients déconnectés :</translation>
    </message>
</context>
<context>
    <name>SettingsServerTab</name>
    <message>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Path to fmsadmin</source>
        <translation>Chemin de fmsadmin</translation>
    </message>
    <message>
        <source>Admin Console Credentials</source>
        <translation>Identifiants de l’Admin Console</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Par défaut : %1</translation>
    </message>
    <message>
        <source>The %1 is not available, so the password is kept only until the program quits.</source>
        <translation>Le %1 n’est pas disponible : le mot de passe n’est conservé que jusqu’à la fermeture du programme.</translation>
    </message>
    <message>
        <source>Stored securely in the %1.</source>
        <translation>Stocké de façon sécurisée dans le %1.</translation>
    </message>
    <message>
        <source>Pass the password on the command line (other users of this computer can see it)</source>
        <translation>Transmettre le mot de passe sur la ligne de commande (les autres utilisateurs de cet ordinateur peuvent le voir)</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>These settings cannot be saved, so changes last only until the program quits.</source>
        <translation>Ces réglages ne peuvent pas être enregistrés : les modifications ne durent que jusqu’à la fermeture du programme.</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Santé</translation>
    </message>
</context>
<context>
    <name>SheetStyles</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>StatusAnnouncer</name>
    <message>
        <source>FileMaker Server is running again</source>
        <translation>FileMaker Server fonctionne de nouveau</translation>
    </message>
    <message>
        <source>FileMaker Server stopped</source>
        <translation>FileMaker Server s’est arrêté</translation>
    </message>
    <message>
        <source>The FileMaker Server service is offline</source>
        <translation>Le service FileMaker Server est hors ligne</translation>
    </message>
    <message>
        <source>%1: done.</source>
        <translation>%1 : terminé.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
</context>
<context>
    <name>StatusPresentation</name>
    <message>
        <source>Running</source>
        <translation>Démarré</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Service Offline</source>
        <translation>Service hors ligne</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Clients and databases are shown while the server is running</source>
        <translation>Les clients et les bases de données s’affichent quand le serveur fonctionne</translation>
    </message>
    <message>
        <source>Set admin credentials in Settings to see clients and databases</source>
        <translation>Indiquez les identifiants d’administration dans les Réglages pour voir clients et bases de données</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message numerus="yes">
        <source>%n hosted databases</source>
        <translation>
            <numerusform>%n base de données hébergée</numerusform>
            <numerusform>%n bases de données hébergées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connected clients</source>
        <translation>
            <numerusform>%n client connecté</numerusform>
            <numerusform>%n clients connectés</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked %1</source>
        <translation>Vérifié à %1</translation>
    </message>
</context>
<context>
    <name>StatusSection</name>
    <message>
        <source>Refresh status</source>
        <translation>Actualiser l’état</translation>
    </message>
    <message>
        <source>Check the server&apos;s status now</source>
        <translation>Vérifier l’état du serveur maintenant</translation>
    </message>
    <message>
        <source>Connected clients</source>
        <translation>Clients connectés</translation>
    </message>
    <message>
        <source>Show the connected clients</source>
        <translation>Afficher les clients connectés</translation>
    </message>
    <message>
        <source>Hosted databases</source>
        <translation>Bases de données hébergées</translation>
    </message>
    <message>
        <source>Show the hosted databases</source>
        <translation>Afficher les bases de données hébergées</translation>
    </message>
</context>
<context>
    <name>StatusTrayIcon</name>
    <message>
        <source>Show %1</source>
        <translation>Afficher %1</translation>
    </message>
    <message>
        <source>Start Database Server</source>
        <translation>Démarrer le Serveur de base de données</translation>
    </message>
    <message>
        <source>Stop Database Server</source>
        <translation>Arrêter le Serveur de base de données</translation>
    </message>
    <message>
        <source>Restart Database Server</source>
        <translation>Redémarrer le Serveur de base de données</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Quitter %1</translation>
    </message>
</context>
<context>
    <name>TerminalDialogue</name>
    <message>
        <source>Authentication failed: the Admin Console name or password was refused.</source>
        <translation>Échec de l’authentification : le nom ou le mot de passe de l’Admin Console a été refusé.</translation>
    </message>
</context>
<context>
    <name>TrayTexts</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>%n connected clients</source>
        <translation>
            <numerusform>%n client connecté</numerusform>
            <numerusform>%n clients connectés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hosted databases</source>
        <translation>
            <numerusform>%n base de données hébergée</numerusform>
            <numerusform>%n bases de données hébergées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateCheckView</name>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour de logiciels</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>You&apos;re Up to Date</source>
        <translation>Vantorel est à jour</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Couldn&apos;t Check for Updates</source>
        <translation>Impossible de rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Downloading Update…</source>
        <translation>Téléchargement de la mise à jour…</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progression du téléchargement</translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>Téléchargement terminé</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>The address of the update information is not an HTTPS address.</source>
        <translation>L’adresse des informations de mise à jour n’est pas une adresse HTTPS.</translation>
    </message>
    <message>
        <source>Invalid download link.</source>
        <translation>Lien de téléchargement non valide.</translation>
    </message>
    <message>
        <source>Save Update</source>
        <translation>Enregistrer la mise à jour</translation>
    </message>
</context>
<context>
    <name>UpdateDownload</name>
    <message>
        <source>Could not save the downloaded file: %1</source>
        <translation>Impossible d’enregistrer le fichier téléchargé : %1</translation>
    </message>
</context>
<context>
    <name>UpdateSheetContent</name>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Télécharger et installer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Vantorel %1 is the latest version.</source>
        <translation>Vantorel %1 est la version la plus récente.</translation>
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
        <translation>« %1 » n’est pas une chaîne</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>« %1 » n’est pas un nombre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>« %1 » n’est pas un nombre entier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is out of range</source>
        <translation>« %1 » est hors limites</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list</source>
        <translation>« %1 » n’est pas une liste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has an entry that is not a string (entry %2)</source>
        <translation>« %1 » contient une entrée qui n’est pas une chaîne (entrée %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an object</source>
        <translation>« %1 » n’est pas un objet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>« %1 » est absent</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is null</source>
        <translation>« %1 » est nul</translation>
    </message>
    <message>
        <source>The update information could not be read: %1.</source>
        <translation>Impossible de lire les informations de mise à jour : %1.</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at offset %2)</source>
        <translation>ce n’est pas du JSON valide (%1 à la position %2)</translation>
    </message>
    <message>
        <source>it is not a JSON object</source>
        <translation>ce n’est pas un objet JSON</translation>
    </message>
</context>
</TS>
