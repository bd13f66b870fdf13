<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>EditorCallTable</name>
    <message>
        <location filename="../editor/EditorCallTable.cpp" line="+67"/>
        <source>Changed from default</source>
        <translation>Vom Standardwert geändert</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Call</source>
        <translation>Aufruf</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calls</source>
        <translation>Aufrufe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The calls of the selected object and their values</source>
        <translation>Die Aufrufe des gewählten Objekts und ihre Werte</translation>
    </message>
</context>
<context>
    <name>EditorHistory</name>
    <message>
        <location filename="../editor/EditorHistory.cpp" line="+52"/>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Before the first change</source>
        <translation>Vor der ersten Änderung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo history</source>
        <translation>Verlauf der Änderungen</translation>
    </message>
</context>
<context>
    <name>EditorObjectList</name>
    <message>
        <location filename="../editor/EditorObjectList.cpp" line="+124"/>
        <source>Filter by name or class</source>
        <translation>Nach Name oder Klasse filtern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Filter objects</source>
        <translation>Objekte filtern</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Clear filter</source>
        <translation>Filter leeren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The objects of the scene; the selected one is shown in the panel</source>
        <translation>Die Objekte der Szene; das gewählte zeigt das Fenster daneben</translation>
    </message>
</context>
<context>
    <name>EditorRecentFiles</name>
    <message>
        <location filename="../editor/EditorRecentFiles.cpp" line="+46"/>
        <source>&amp;Clear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <location filename="../editor/EditorWindow.cpp" line="+133"/>
        <source>Autosave failed: %1</source>
        <translation>Automatisches Speichern fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+542"/>
        <source>%1 are referred to by %2. Remove them and clear these references?</source>
        <translation>Auf %1 wird von %2 verwiesen. Entfernen und diese Verweise leeren?</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Not copied: %1</source>
        <translation>Nicht kopiert: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copied %1</source>
        <translation>%1 kopiert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not cut: %1</source>
        <translation>Nicht ausgeschnitten: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cut %1</source>
        <comment>the undo step</comment>
        <translation>%1 ausschneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut %1</source>
        <comment>done</comment>
        <translation>%1 ausgeschnitten</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Not pasted: the clipboard holds no text</source>
        <translation>Nicht eingefügt: Die Zwischenablage enthält keinen Text</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not pasted: the clipboard holds no objects of this scene&apos;s classes (%1)</source>
        <translation>Nicht eingefügt: Die Zwischenablage enthält keine Objekte der Klassen dieser Szene (%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pasted %1</source>
        <translation>%1 eingefügt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1; references to objects not in this scene were cleared: %2</source>
        <translation>%1; Verweise auf Objekte, die nicht in dieser Szene sind, wurden geleert: %2</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>%1 has been changed on disk since it was opened or saved here. Replace it with this scene?</source>
        <translation>%1 wurde auf dem Datenträger geändert, seit es hier geöffnet oder gespeichert wurde. Durch diese Szene ersetzen?</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+7"/>
        <location line="+12"/>
        <source>File Changed</source>
        <translation>Datei geändert</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>%1 has been changed on disk by another program. Reload it?</source>
        <translation>%1 wurde von einem anderen Programm auf dem Datenträger geändert. Neu laden?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 has been changed on disk by another program, and this scene has unsaved changes.</source>
        <translation>%1 wurde von einem anderen Programm auf dem Datenträger geändert, und diese Szene hat ungespeicherte Änderungen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reload the file and lose your changes, keep your scene, or save it under another name?</source>
        <translation>Die Datei neu laden und Ihre Änderungen verlieren, Ihre Szene behalten oder sie unter einem anderen Namen speichern?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep My Scene</source>
        <translation>Meine Szene behalten</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Discard your unsaved changes and reload %1?</source>
        <translation>Ihre ungespeicherten Änderungen verwerfen und %1 neu laden?</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>an untitled scene</source>
        <translation>einer unbenannten Szene</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <source>Recover Scene</source>
        <translation>Szene wiederherstellen</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>An editor that did not end normally left changes of %1, written %2.</source>
        <translation>Ein Editor, der nicht normal beendet wurde, hat Änderungen an %1 hinterlassen, geschrieben %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recover them (the scene is then shown modified, and saving it stays your choice), discard them, or decide later?</source>
        <translation>Wiederherstellen (die Szene wird dann als geändert gezeigt, und ob Sie sie speichern, bleibt Ihre Wahl), verwerfen oder später entscheiden?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decide Later</source>
        <translation>Später entscheiden</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Recovered %1</source>
        <translation>Wiederhergestellt aus %1</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>Save the scene in another folder?</source>
        <translation>Die Szene in einem anderen Ordner speichern?</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+37"/>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <location line="-704"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>%1 objects</source>
        <translation>%1 Objekte</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>&amp;Öffnen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Filter Objects</source>
        <translation>Objekte &amp;filtern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Object</source>
        <translation>&amp;Objekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Duplicate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;name...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move Do&amp;wn</source>
        <translation>Nach u&amp;nten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About overlay-editor</source>
        <translation>Ü&amp;ber overlay-editor</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Opened %1</source>
        <translation>Geöffnet: %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Values out of range</source>
        <translation>Werte außerhalb des Bereichs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These values lie outside their valid range. They are kept as they are until you edit them.</source>
        <translation>Diese Werte liegen außerhalb ihres gültigen Bereichs. Sie bleiben, wie sie sind, bis Sie sie bearbeiten.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Files not found</source>
        <translation>Dateien nicht gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These files of the scene are not found. The scene keeps their names; they are marked in their tables until the files are there or you choose others.</source>
        <translation>Diese Dateien der Szene wurden nicht gefunden. Die Szene behält ihre Namen; in ihren Tabellen bleiben sie markiert, bis die Dateien da sind oder Sie andere wählen.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Not saved: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Saved %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Not opened: %1</source>
        <translation>Nicht geöffnet: %1</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <location line="-398"/>
        <location line="+398"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <location line="-398"/>
        <location line="+398"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+7"/>
        <source>Rename Object</source>
        <translation>Objekt umbenennen</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Not renamed: %1</source>
        <translation>Nicht umbenannt: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove Object</source>
        <translation>Objekt entfernen</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n objects</source>
        <translation>
            <numerusform>%n Objekt entfernen</numerusform>
            <numerusform>%n Objekte entfernen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n objects selected</source>
        <translation>
            <numerusform>%n Objekt ausgewählt</numerusform>
            <numerusform>%n Objekte ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 is referred to by %2. Remove it and clear these references?</source>
        <translation>Auf %1 wird von %2 verwiesen. Entfernen und diese Verweise leeren?</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The scene has unsaved changes. Save them first?</source>
        <translation>Die Szene hat ungespeicherte Änderungen. Zuerst speichern?</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ist schon vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>About overlay-editor</source>
        <translation>Über overlay-editor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>overlay-editor %1

A scene editor that shows the property panels of a custom-view module.</source>
        <translation>overlay-editor %1

Ein Szeneneditor, der die Eigenschaftsfenster eines Moduls mit eigenen Ansichten zeigt.</translation>
    </message>
    <message>
        <location line="-503"/>
        <location line="+353"/>
        <source>Open Scene</source>
        <translation>Szene öffnen</translation>
    </message>
    <message>
        <location line="-545"/>
        <source>This scene has no objects: add one from the Object menu.</source>
        <translation>Diese Szene hat keine Objekte: Fügen Sie eines über das Menü Objekt hinzu.</translation>
    </message>
    <message>
        <location line="+535"/>
        <source>New scene</source>
        <translation>Neue Szene</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+14"/>
        <source>Scenes (*.json)</source>
        <translation>Szenen (*.json)</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+3"/>
        <location line="+12"/>
        <source>Save Scene</source>
        <translation>Szene speichern</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+7"/>
        <source>Save Scene As</source>
        <translation>Szene speichern unter</translation>
    </message>
</context>
<context>
    <name>EditorZoom</name>
    <message>
        <location filename="../editor/EditorZoom.cpp" line="+114"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reset Zoom</source>
        <translation>&amp;Originalgröße</translation>
    </message>
</context>
<context>
    <name>SceneAutosave</name>
    <message>
        <location filename="../editor/SceneAutosave.cpp" line="+120"/>
        <source>%1: the recovery file cannot be locked</source>
        <translation>%1: die Wiederherstellungsdatei lässt sich nicht sperren</translation>
    </message>
</context>
</TS>
