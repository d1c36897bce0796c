<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CompactLog</name>
    <message numerus="yes">
        <source>… (%Ln more characters on this line)</source>
        <translation>
            <numerusform>… (%Ln more character on this line)</numerusform>
            <numerusform>… (%Ln more characters on this line)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… %Ln lines left out …</source>
        <translation>
            <numerusform>… %Ln line left out …</numerusform>
            <numerusform>… %Ln lines left out …</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EventLogView</name>
    <message numerus="yes">
        <source>%1 of the newest %n lines of %2</source>
        <translation>
            <numerusform>%1 of the newest line of %2</numerusform>
            <numerusform>%1 of the newest %n lines of %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The newest %n lines of %1</source>
        <translation>
            <numerusform>The newest line of %1</numerusform>
            <numerusform>The newest %n lines of %1</numerusform>
        </translation>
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
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n warning</numerusform>
            <numerusform>%n warnings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n server errors</source>
        <translation>
            <numerusform>%n server error</numerusform>
            <numerusform>%n server errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Warning past %n hours</source>
        <translation>
            <numerusform>Warning past %n hour</numerusform>
            <numerusform>Warning past %n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>problem past %n hours</source>
        <translation>
            <numerusform>problem past %n hour</numerusform>
            <numerusform>problem past %n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Certificate valid until %1 (%n days)</source>
        <translation>
            <numerusform>Certificate valid until %1 (%n day)</numerusform>
            <numerusform>Certificate valid until %1 (%n days)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Certificate expires in %n days</source>
        <translation>
            <numerusform>Certificate expires in %n day</numerusform>
            <numerusform>Certificate expires in %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Warning under %n days left</source>
        <translation>
            <numerusform>Warning under %n day left</numerusform>
            <numerusform>Warning under %n days left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>problem under %n days</source>
        <translation>
            <numerusform>problem under %n day</numerusform>
            <numerusform>problem under %n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerController</name>
    <message numerus="yes">
        <source>Cancelled after %n seconds.</source>
        <translation>
            <numerusform>Cancelled after %n second.</numerusform>
            <numerusform>Cancelled after %n seconds.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %n s.</source>
        <translation>
            <numerusform>Cancelled after %n s.</numerusform>
            <numerusform>Cancelled after %n s.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusPresentation</name>
    <message numerus="yes">
        <source>%n hosted databases</source>
        <translation>
            <numerusform>%n hosted database</numerusform>
            <numerusform>%n hosted databases</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connected clients</source>
        <translation>
            <numerusform>%n connected client</numerusform>
            <numerusform>%n connected clients</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrayTexts</name>
    <message numerus="yes">
        <source>%n connected clients</source>
        <translation>
            <numerusform>%n connected client</numerusform>
            <numerusform>%n connected clients</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hosted databases</source>
        <translation>
            <numerusform>%n hosted database</numerusform>
            <numerusform>%n hosted databases</numerusform>
        </translation>
    </message>
</context>
</TS>
