<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en">
<context>
    <name>CompactLog</name>
    <message numerus="yes">
        <source>… (%Ln more characters on this line)</source>
        <translation><numerusform>… (%Ln more character on this line)</numerusform><numerusform>… (%Ln more characters on this line)</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>… %Ln lines left out …</source>
        <translation><numerusform>… %Ln line left out …</numerusform><numerusform>… %Ln lines left out …</numerusform></translation>
    </message>
</context>
<context>
    <name>ServerController</name>
    <message numerus="yes">
        <source>Cancelled after %n seconds.</source>
        <translation><numerusform>Cancelled after %n second.</numerusform><numerusform>Cancelled after %n seconds.</numerusform></translation>
    </message>
</context>
<context>
    <name>StatusPresentation</name>
    <message numerus="yes">
        <source>%n hosted databases</source>
        <translation><numerusform>%n hosted database</numerusform><numerusform>%n hosted databases</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n connected clients</source>
        <translation><numerusform>%n connected client</numerusform><numerusform>%n connected clients</numerusform></translation>
    </message>
</context>
<context>
    <name>TrayTexts</name>
    <message numerus="yes">
        <source>%n connected clients</source>
        <translation><numerusform>%n connected client</numerusform><numerusform>%n connected clients</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n hosted databases</source>
        <translation><numerusform>%n hosted database</numerusform><numerusform>%n hosted databases</numerusform></translation>
    </message>
</context>
</TS>