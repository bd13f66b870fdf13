<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>krOriginRule</name>
    <message>
        <location filename="../panels/common/krOriginRule.cpp" line="+54"/>
        <source>Default: 0. Valid Range is -1 to 1.</source>
        <translation>Standard: 0. Gültiger Bereich: -1 bis 1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default: 0. Valid Range is 0 to 1.</source>
        <translation>Standard: 0. Gültiger Bereich: 0 bis 1.</translation>
    </message>
</context>
<context>
    <name>krOverlay2DImageForm</name>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="+8"/>
        <source>Form1</source>
        <translation>Formular1</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+8"/>
        <location line="+73"/>
        <location line="+4"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location line="-81"/>
        <location line="+24"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+39"/>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+31"/>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+17"/>
        <source>Scale X</source>
        <translation>Skalierung X</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+8"/>
        <source>Scale Y</source>
        <translation>Skalierung Y</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+9"/>
        <source>Origin Y</source>
        <translation>Ursprung Y</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+10"/>
        <source>Origin X</source>
        <translation>Ursprung X</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+4"/>
        <source>-1</source>
        <translation>-1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source> seconds (0.0 for no cycling)</source>
        <translation> Sekunden (0.0: kein Wechsel)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fade Out Duration</source>
        <translation>Ausblenddauer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fade In Duration</source>
        <translation>Einblenddauer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Blinking</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Display Each Image</source>
        <translation>Jedes Bild zeigen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Display Each Image:</source>
        <translation>Jedes Bild zeigen:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fade Out Duration:</source>
        <translation>Ausblenddauer:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fade In Duration:</source>
        <translation>Einblenddauer:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tracked Object:</source>
        <translation>Verfolgtes Objekt:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enable</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+21"/>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+46"/>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Tracked Object</source>
        <translation>Verfolgtes Objekt</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Origin</source>
        <translation>Ursprung</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageImpl.cpp" line="+19"/>
        <source>Image Files</source>
        <translation>Bilddateien</translation>
    </message>
</context>
<context>
    <name>krOverlay2DLineStripForm</name>
    <message>
        <location filename="../panels/linestrip/krOverlay2DLineStripForm.ui" line="+6"/>
        <source>Form1</source>
        <translation>Formular1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+7"/>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enable</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tracked Object:</source>
        <translation>Verfolgtes Objekt:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tracked Object</source>
        <translation>Verfolgtes Objekt</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Blinking</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Points:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <location filename="../panels/linestrip/krOverlay2DLineStripImpl.cpp" line="+13"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
</context>
<context>
    <name>krOverlay2DTextForm</name>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="+6"/>
        <source>Form1</source>
        <translation>Formular1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+13"/>
        <source>Origin X</source>
        <translation>Ursprung X</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+4"/>
        <source>Origin Y</source>
        <translation>Ursprung Y</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+4"/>
        <source>-1</source>
        <translation>-1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+4"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tracked Object</source>
        <translation>Verfolgtes Objekt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tracked Object:</source>
        <translation>Verfolgtes Objekt:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enable</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Display Text</source>
        <translation>Anzeigetext</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Font Height</source>
        <translation>Schrifthöhe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Blinking</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Display Text:</source>
        <translation>Anzeigetext:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="-116"/>
        <location line="+122"/>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Origin</source>
        <translation>Ursprung</translation>
    </message>
</context>
<context>
    <name>krOverlayPointToPointForm</name>
    <message>
        <location filename="../panels/pointtopoint/krOverlayPointToPointForm.ui" line="+6"/>
        <source>Form1</source>
        <translation>Formular1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enable</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Object 2</source>
        <translation>Objekt 2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Object 2:</source>
        <translation>Objekt 2:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Object 1:</source>
        <translation>Objekt 1:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show Distance</source>
        <translation>Abstand zeigen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Blinking</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Object 1</source>
        <translation>Objekt 1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+53"/>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
</context>
<context>
    <name>tsRangableEditBox</name>
    <message>
        <location filename="../widgets/tsRangableEditBox.cpp" line="+136"/>
        <source>Default value: %1.</source>
        <translation>Standardwert: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Valid range is %1 to %2.</source>
        <translation>Gültiger Bereich: %1 bis %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This value is out of range.  The valid range is %1 to %2</source>
        <translation>Dieser Wert liegt außerhalb des Bereichs.  Gültig ist %1 bis %2</translation>
    </message>
</context>
</TS>
