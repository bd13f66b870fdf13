<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>tsArray</name>
    <message>
        <location filename="../host/tsArray.cpp" line="+98"/>
        <location line="+184"/>
        <source>Choose a file</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>Add a row (Insert)</source>
        <translation>Zeile hinzufügen (Einfg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the selected row (Delete)</source>
        <translation>Gewählte Zeile entfernen (Entf)</translation>
    </message>
</context>
<context>
    <name>tsColorSelect</name>
    <message>
        <location filename="../host/tsColorSelect.cpp" line="+48"/>
        <source>Choose a colour</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
</TS>
