<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>tsArray</name>
    <message>
        <location filename="../host/tsArray.cpp" line="+146"/>
        <source>Choose a file (F4)</source>
        <translation>Datei wählen (F4)</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Add a row (Insert)</source>
        <translation>Zeile hinzufügen (Einfg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the selected row (Delete)</source>
        <translation>Gewählte Zeile entfernen (Entf)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move the selected row up (Alt+Up)</source>
        <translation>Gewählte Zeile nach oben schieben (Alt+Hoch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move the selected row down (Alt+Down)</source>
        <translation>Gewählte Zeile nach unten schieben (Alt+Runter)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
</context>
<context>
    <name>tsCheckBox</name>
    <message>
        <location filename="../host/tsCheckBox.cpp" line="+50"/>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>off</source>
        <translation>aus</translation>
    </message>
</context>
<context>
    <name>tsColorSelect</name>
    <message>
        <location filename="../host/tsColorSelect.cpp" line="+62"/>
        <source>Choose a colour</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>tsCustomWidget</name>
    <message>
        <location filename="../host/tsResetMenu.cpp" line="+61"/>
        <source>Copy value</source>
        <translation>Wert kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste value</source>
        <translation>Wert einfügen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reset to default</source>
        <translation>Auf Standardwert zurücksetzen</translation>
    </message>
    <message>
        <location filename="../host/tsCustomWidget.cpp" line="+154"/>
        <source>mixed</source>
        <translation>gemischt</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Changed from default.</source>
        <translation>Vom Standardwert geändert.</translation>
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
    <name>tsFileSaver</name>
    <message>
        <location filename="../host/tsFileSaver.cpp" line="+88"/>
        <source>no backup of the old content could be written (%1); the file is unchanged</source>
        <translation>keine Sicherung des alten Inhalts ließ sich schreiben (%1); die Datei ist unverändert</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1; the old content is kept in %2</source>
        <translation>%1; der alte Inhalt liegt in %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>the folder %1 is not writable, so the file cannot be saved there</source>
        <translation>der Ordner %1 ist nicht beschreibbar, daher kann die Datei dort nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>tsGenericView</name>
    <message>
        <location filename="../host/tsGenericView.cpp" line="+223"/>
        <source>Choose a file (F4)</source>
        <translation>Datei wählen (F4)</translation>
    </message>
</context>
<context>
    <name>tsMissingFiles</name>
    <message>
        <location filename="../host/tsMissingFiles.cpp" line="+24"/>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1  %2 = %3 (%4)</source>
        <translation>%1  %2 = %3 (%4)</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tsOutOfRange</name>
    <message>
        <location filename="../host/tsOutOfRange.cpp" line="+31"/>
        <source>%1  %2 = %3 (valid range %4)</source>
        <translation>%1  %2 = %3 (gültiger Bereich %4)</translation>
    </message>
</context>
<context>
    <name>tsScene</name>
    <message>
        <location filename="../host/tsScene.cpp" line="+37"/>
        <source>%1: not a regular file: a scene is read from a regular file only</source>
        <translation>%1: keine reguläre Datei: Eine Szene wird nur aus einer regulären Datei gelesen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: %2 bytes is more than a scene file may hold (1 GiB)</source>
        <translation>%1: %2 Bytes sind mehr, als eine Szenendatei enthalten darf (1 GiB)</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1: there is not enough memory to load the scene</source>
        <translation>%1: Der Speicher reicht nicht, um die Szene zu laden</translation>
    </message>
</context>
<context>
    <name>tsSceneEdit</name>
    <message>
        <location filename="../host/tsSceneEdit.cpp" line="+40"/>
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
    <name>tsSceneFragment</name>
    <message>
        <location filename="../host/tsSceneFragment.cpp" line="+46"/>
        <source>%1: object %2, call %3</source>
        <translation>%1: Objekt %2, Aufruf %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: not a call of class %2 in this scene</source>
        <translation>%1: kein Aufruf der Klasse %2 in dieser Szene</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1: value %2 is not valid in this scene</source>
        <translation>%1: der Wert %2 ist in dieser Szene nicht gültig</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: the text holds no objects</source>
        <translation>%1: der Text enthält keine Objekte</translation>
    </message>
</context>
<context>
    <name>tsSceneReader</name>
    <message>
        <location filename="../host/tsSceneReader.cpp" line="+205"/>
        <source>unknown key %1: expected %2 or %3</source>
        <translation>unbekannter Schlüssel %1: erwartet wird %2 oder %3</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>%1:%2: %3 is half of a surrogate pair without its other half, which no text can hold</source>
        <translation>%1:%2: %3 ist die Hälfte eines Surrogatpaars ohne die andere Hälfte, die kein Text aufnehmen kann</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: not a scene file: expected an object with &quot;classes&quot; and &quot;objects&quot; lists</source>
        <translation>%1: keine Szenendatei: erwartet wird ein Objekt mit den Listen &quot;classes&quot; und &quot;objects&quot;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1:%2: the key %3 is given twice in one object</source>
        <translation>%1:%2: der Schlüssel %3 kommt in einem Objekt zweimal vor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: a text holds a NUL character</source>
        <translation>%1: ein Text enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: class %2 is defined twice</source>
        <translation>%1: Klasse %2 ist zweimal definiert</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: a class must be an object with a name</source>
        <translation>%1: eine Klasse muss ein Objekt mit einem Namen sein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: class %2</source>
        <translation>%1: Klasse %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: a class name may not contain &quot;::&quot;</source>
        <translation>%1: ein Klassenname darf kein &quot;::&quot; enthalten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;calls&quot; must be a list of calls</source>
        <translation>&quot;calls&quot; muss eine Liste von Aufrufen sein</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: class %2, call %3</source>
        <translation>%1: Klasse %2, Aufruf %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: every call needs a name of its own</source>
        <translation>%1: jeder Aufruf braucht einen eigenen Namen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: &quot;repeat&quot; must be true or false, not %2</source>
        <translation>%1: &quot;repeat&quot; muss true oder false sein, nicht %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: &quot;args&quot; must be a list of arguments</source>
        <translation>%1: &quot;args&quot; muss eine Liste von Argumenten sein</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>an argument must be an object</source>
        <translation>ein Argument muss ein Objekt sein</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>unknown type %1</source>
        <translation>unbekannter Typ %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>name, min, max, default and class must be texts</source>
        <translation>name, min, max, default und class müssen Texte sein</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;readonly&quot; must be true or false, not %1</source>
        <translation>&quot;readonly&quot; muss true oder false sein, nicht %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;values&quot; must be a list of texts</source>
        <translation>&quot;values&quot; muss eine Liste von Texten sein</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>an enumeration needs its values</source>
        <translation>eine Aufzählung braucht ihre Werte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>minimum %1 is not a value of type %2</source>
        <translation>das Minimum %1 ist kein Wert des Typs %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>maximum %1 is not a value of type %2</source>
        <translation>das Maximum %1 ist kein Wert des Typs %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>default %1 is not a value of type %2</source>
        <translation>der Standardwert %1 ist kein Wert des Typs %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>minimum %1 is above maximum %2</source>
        <translation>das Minimum %1 liegt über dem Maximum %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>default %1 lies outside the range from %2 to %3</source>
        <translation>der Standardwert %1 liegt außerhalb des Bereichs von %2 bis %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>any</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: every object needs a class and a name</source>
        <translation>%1: jedes Objekt braucht eine Klasse und einen Namen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: object %2</source>
        <translation>%1: Objekt %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: &quot;class&quot; must be the name of a class, not %2</source>
        <translation>%1: &quot;class&quot; muss der Name einer Klasse sein, nicht %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: &quot;calls&quot; must be a list of calls, not %2</source>
        <translation>%1: &quot;calls&quot; muss eine Liste von Aufrufen sein, nicht %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: unknown class %2</source>
        <translation>%1: unbekannte Klasse %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: the name is used by another object</source>
        <translation>%1: der Name gehört schon einem anderen Objekt</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1: object %2: a call must be a list of its name and its values, not %3</source>
        <translation>%1: Objekt %2: ein Aufruf muss eine Liste aus seinem Namen und seinen Werten sein, nicht %3</translation>
    </message>
    <message>
        <location line="-241"/>
        <source>%1: object %2, call %3</source>
        <translation>%1: Objekt %2, Aufruf %3</translation>
    </message>
    <message>
        <location line="+247"/>
        <source>%1: unknown call of class %2</source>
        <translation>%1: unbekannter Aufruf der Klasse %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: wrong number of values: expected %2, got %3</source>
        <translation>%1: falsche Anzahl Werte: erwartet %2, erhalten %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: the call is given twice</source>
        <translation>%1: der Aufruf kommt zweimal vor</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: value %2 is not a text: a %3 is written as a text, or null for its initial value</source>
        <translation>%1: der Wert %2 ist kein Text: ein Wert des Typs %3 wird als Text geschrieben oder als null für seinen Anfangswert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: value %2 is not a valid %3</source>
        <translation>%1: der Wert %2 ist kein gültiger Wert des Typs %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: %2 names no object, and an entry must name one</source>
        <translation>%1: %2 bezeichnet kein Objekt, und ein Eintrag muss eines bezeichnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2 names no class</source>
        <translation>%1: %2 bezeichnet keine Klasse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2 names no object of that class</source>
        <translation>%1: %2 bezeichnet kein Objekt dieser Klasse</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: the class catalogue cannot be read: %2</source>
        <translation>%1: der Klassenkatalog kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: a class catalogue holds classes only</source>
        <translation>%1: ein Klassenkatalog enthält nur Klassen</translation>
    </message>
</context>
<context>
    <name>tsSceneWriter</name>
    <message>
        <location filename="../host/tsSceneWriter.cpp" line="+33"/>
        <source>class %1</source>
        <translation>Klasse %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>object %1</source>
        <translation>Objekt %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>object %1, call %2</source>
        <translation>Objekt %1, Aufruf %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1: the text %2 is not valid UTF-8 (it may hold a lone surrogate), so no scene file can keep it</source>
        <translation>%1: der Text %2 ist kein gültiges UTF-8 (er enthält vielleicht ein einzelnes Surrogat), daher kann keine Szenendatei ihn aufnehmen</translation>
    </message>
</context>
<context>
    <name>tsSingleRef</name>
    <message>
        <location filename="../host/tsSingleRef.cpp" line="+36"/>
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
        <location filename="../host/tsToolBasedEditor.cpp" line="+289"/>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Duplicate %1</source>
        <translation>%1 duplizieren</translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n objects</source>
        <translation>
            <numerusform>%n Objekt duplizieren</numerusform>
            <numerusform>%n Objekte duplizieren</numerusform>
        </translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Paste %1</source>
        <translation>%1 einfügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste %1 objects</source>
        <translation>%1 Objekte einfügen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The object is not in the scene.</source>
        <translation>Das Objekt ist nicht in der Szene.</translation>
    </message>
    <message>
        <location filename="../host/tsValueCommand.cpp" line="+30"/>
        <source>Change %1 of %2</source>
        <translation>%1 von %2 ändern</translation>
    </message>
    <message>
        <location filename="../host/tsMoveObjectCommand.cpp" line="+13"/>
        <source>Move %1 up</source>
        <translation>%1 nach oben schieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move %1 down</source>
        <translation>%1 nach unten schieben</translation>
    </message>
    <message numerus="yes">
        <location filename="../host/tsValueCommand.cpp" line="-2"/>
        <source>Change %1 of %n objects</source>
        <translation>
            <numerusform>%1 von %n Objekt ändern</numerusform>
            <numerusform>%1 von %n Objekten ändern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../host/tsToolBasedEditor.cpp" line="-97"/>
        <source>Change %n objects</source>
        <translation>
            <numerusform>%n Objekt ändern</numerusform>
            <numerusform>%n Objekte ändern</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tsValueRange</name>
    <message>
        <location filename="../host/tsValueRange.cpp" line="+70"/>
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
        <location line="+19"/>
        <source>Default value: %1.</source>
        <translation>Standardwert: %1.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Valid range is %1.</source>
        <translation>Gültiger Bereich: %1.</translation>
    </message>
    <message>
        <location line="+14"/>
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
