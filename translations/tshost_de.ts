<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>tsArray</name>
    <message>
        <location filename="../host/tsArray.cpp" line="+124"/>
        <source>Choose a file</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <location line="+89"/>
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
        <location filename="../host/tsColorSelect.cpp" line="+49"/>
        <source>Choose a colour</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>tsCustomWidget</name>
    <message>
        <location filename="../host/tsResetMenu.cpp" line="+55"/>
        <source>Reset to default</source>
        <translation>Auf Standardwert zurücksetzen</translation>
    </message>
</context>
<context>
    <name>tsFileChooser</name>
    <message>
        <location filename="../host/tsFileChooser.cpp" line="+53"/>
        <source>Image files (*.png *.jpg *.jpeg *.bmp *.gif *.tga *.tif *.tiff)</source>
        <translation>Bilddateien (*.png *.jpg *.jpeg *.bmp *.gif *.tga *.tif *.tiff)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a file</source>
        <translation>Datei wählen</translation>
    </message>
</context>
<context>
    <name>tsGenericView</name>
    <message>
        <location filename="../host/tsGenericView.cpp" line="+177"/>
        <source>Choose a file</source>
        <translation>Datei wählen</translation>
    </message>
</context>
<context>
    <name>tsOutOfRange</name>
    <message>
        <location filename="../host/tsOutOfRange.cpp" line="+38"/>
        <source>%1  %2 = %3 (valid range %4)</source>
        <translation>%1  %2 = %3 (gültiger Bereich %4)</translation>
    </message>
</context>
<context>
    <name>tsSceneEdit</name>
    <message>
        <location filename="../host/tsSceneEdit.cpp" line="+71"/>
        <source>An object needs a name.</source>
        <translation>Ein Objekt braucht einen Namen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A name cannot begin or end with a space.</source>
        <translation>Ein Name kann nicht mit einem Leerzeichen beginnen oder enden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A name cannot contain &quot;::&quot;.</source>
        <translation>Ein Name kann kein „::“ enthalten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another object is named &quot;%1&quot;.</source>
        <translation>Ein anderes Objekt heißt „%1“.</translation>
    </message>
</context>
<context>
    <name>tsSingleRef</name>
    <message>
        <location filename="../host/tsSingleRef.cpp" line="+31"/>
        <source>(none)</source>
        <translation>(keines)</translation>
    </message>
</context>
<context>
    <name>tsToolBasedEditor</name>
    <message>
        <location filename="../host/tsObjectCommand.cpp" line="+12"/>
        <source>Change %1</source>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <location filename="../host/tsRemoveObjectCommand.cpp" line="+13"/>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <location filename="../host/tsRenameObjectCommand.cpp" line="+13"/>
        <source>Rename %1 to %2</source>
        <translation>%1 in %2 umbenennen</translation>
    </message>
    <message>
        <location filename="../host/tsToolBasedEditor.cpp" line="+172"/>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Duplicate %1</source>
        <translation>%1 duplizieren</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The object is not in the scene.</source>
        <translation>Das Objekt ist nicht in der Szene.</translation>
    </message>
    <message>
        <location filename="../host/tsValueCommand.cpp" line="+14"/>
        <source>Change %1 of %2</source>
        <translation>%1 von %2 ändern</translation>
    </message>
</context>
<context>
    <name>tsValueRange</name>
    <message>
        <location filename="../host/tsValueRange.cpp" line="+67"/>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 or more</source>
        <translation>%1 oder mehr</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 or less</source>
        <translation>%1 oder weniger</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Default value: %1.</source>
        <translation>Standardwert: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Valid range is %1.</source>
        <translation>Gültiger Bereich: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This value is out of range.</source>
        <translation>Dieser Wert liegt außerhalb des Bereichs.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is not a whole number.</source>
        <translation>Das ist keine ganze Zahl.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is not a number.</source>
        <translation>Das ist keine Zahl.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is not a valid value.</source>
        <translation>Das ist kein gültiger Wert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The valid range is %1.</source>
        <translation>Gültig ist %1.</translation>
    </message>
</context>
</TS>
