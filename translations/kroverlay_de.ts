<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>krOverlay2DImageForm</name>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="8"/>
        <source>Form1</source>
        <translation>Formular1</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="19"/>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="27"/>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="100"/>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="104"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="23"/>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="47"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="31"/>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="70"/>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="35"/>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="66"/>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="38"/>
        <source>Scale X</source>
        <translation>Skalierung X</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="42"/>
        <source>Scale Y</source>
        <translation>Skalierung Y</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="50"/>
        <source>Scale Y slider</source>
        <translation>Skalierung Y, Schieberegler</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="55"/>
        <source>Scale X slider</source>
        <translation>Skalierung X, Schieberegler</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="73"/>
        <source>Origin Y</source>
        <translation>Ursprung Y</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="77"/>
        <source>Origin X slider</source>
        <translation>Ursprung X, Schieberegler</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="82"/>
        <source>Origin Y slider</source>
        <translation>Ursprung Y, Schieberegler</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="87"/>
        <source>Origin X</source>
        <translation>Ursprung X</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="92"/>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="96"/>
        <source>-1</source>
        <translation>-1</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="113"/>
        <source> seconds (0.0 for no cycling)</source>
        <translation> Sekunden (0.0: kein Wechsel)</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="116"/>
        <source>Fade Out Duration</source>
        <translation>Ausblenddauer</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="120"/>
        <source>Fade In Duration</source>
        <translation>Einblenddauer</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="125"/>
        <source>Blinking</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="128"/>
        <source>Display Each Image</source>
        <translation>Jedes Bild zeigen</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="134"/>
        <source>Display Each Image:</source>
        <translation>Jedes Bild zeigen:</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="143"/>
        <source>Fade Out Duration:</source>
        <translation>Ausblenddauer:</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="148"/>
        <source>Fade In Duration:</source>
        <translation>Einblenddauer:</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="163"/>
        <source>Tracked Object:</source>
        <translation>Verfolgtes Objekt:</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="167"/>
        <source>Enable</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="156"/>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="177"/>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="137"/>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="183"/>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="170"/>
        <source>Tracked Object</source>
        <translation>Verfolgtes Objekt</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="188"/>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="193"/>
        <source>Origin</source>
        <translation>Ursprung</translation>
    </message>
</context>
<context>
    <name>krOverlay2DLineStripForm</name>
    <message>
        <location filename="../panels/linestrip/krOverlay2DLineStripForm.ui" line="6"/>
        <source>Form1</source>
        <translation>Formular1</translation>
    </message>
    <message>
        <location filename="../panels/linestrip/krOverlay2DLineStripForm.ui" line="15"/>
        <location filename="../panels/linestrip/krOverlay2DLineStripForm.ui" line="22"/>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <location filename="../panels/linestrip/krOverlay2DLineStripForm.ui" line="28"/>
        <source>Enable</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <location filename="../panels/linestrip/krOverlay2DLineStripForm.ui" line="33"/>
        <source>Tracked Object:</source>
        <translation>Verfolgtes Objekt:</translation>
    </message>
    <message>
        <location filename="../panels/linestrip/krOverlay2DLineStripForm.ui" line="36"/>
        <source>Tracked Object</source>
        <translation>Verfolgtes Objekt</translation>
    </message>
    <message>
        <location filename="../panels/linestrip/krOverlay2DLineStripForm.ui" line="46"/>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <location filename="../panels/linestrip/krOverlay2DLineStripForm.ui" line="50"/>
        <source>Blinking</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <location filename="../panels/linestrip/krOverlay2DLineStripForm.ui" line="55"/>
        <source>Points:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <location filename="../panels/linestrip/krOverlay2DLineStripForm.ui" line="58"/>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <location filename="../panels/linestrip/krOverlay2DLineStripForm.ui" line="62"/>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location filename="../panels/linestrip/krOverlay2DLineStripForm.ui" line="69"/>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
</context>
<context>
    <name>krOverlay2DTextForm</name>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="6"/>
        <source>Form1</source>
        <translation>Formular1</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="26"/>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="30"/>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="33"/>
        <source>Origin X</source>
        <translation>Ursprung X</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="37"/>
        <source>Origin Y</source>
        <translation>Ursprung Y</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="41"/>
        <source>Origin Y slider</source>
        <translation>Ursprung Y, Schieberegler</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="46"/>
        <source>Origin X slider</source>
        <translation>Ursprung X, Schieberegler</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="52"/>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="56"/>
        <source>-1</source>
        <translation>-1</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="60"/>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="64"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="68"/>
        <source>Tracked Object</source>
        <translation>Verfolgtes Objekt</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="74"/>
        <source>Tracked Object:</source>
        <translation>Verfolgtes Objekt:</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="78"/>
        <source>Enable</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="85"/>
        <source>Display Text</source>
        <translation>Anzeigetext</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="91"/>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="94"/>
        <source>Font Height</source>
        <translation>Schrifthöhe</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="99"/>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="103"/>
        <source>Blinking</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="108"/>
        <source>Display Text:</source>
        <translation>Anzeigetext:</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="113"/>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="118"/>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="121"/>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="125"/>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="132"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="16"/>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="138"/>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="143"/>
        <source>Origin</source>
        <translation>Ursprung</translation>
    </message>
</context>
<context>
    <name>krOverlayPointToPointForm</name>
    <message>
        <location filename="../panels/pointtopoint/krOverlayPointToPointForm.ui" line="6"/>
        <source>Form1</source>
        <translation>Formular1</translation>
    </message>
    <message>
        <location filename="../panels/pointtopoint/krOverlayPointToPointForm.ui" line="13"/>
        <source>Enable</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <location filename="../panels/pointtopoint/krOverlayPointToPointForm.ui" line="29"/>
        <source>Object 2</source>
        <translation>Objekt 2</translation>
    </message>
    <message>
        <location filename="../panels/pointtopoint/krOverlayPointToPointForm.ui" line="35"/>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <location filename="../panels/pointtopoint/krOverlayPointToPointForm.ui" line="40"/>
        <source>Object 2:</source>
        <translation>Objekt 2:</translation>
    </message>
    <message>
        <location filename="../panels/pointtopoint/krOverlayPointToPointForm.ui" line="45"/>
        <source>Object 1:</source>
        <translation>Objekt 1:</translation>
    </message>
    <message>
        <location filename="../panels/pointtopoint/krOverlayPointToPointForm.ui" line="49"/>
        <source>Show Distance</source>
        <translation>Abstand zeigen</translation>
    </message>
    <message>
        <location filename="../panels/pointtopoint/krOverlayPointToPointForm.ui" line="53"/>
        <source>Blinking</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <location filename="../panels/pointtopoint/krOverlayPointToPointForm.ui" line="56"/>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location filename="../panels/pointtopoint/krOverlayPointToPointForm.ui" line="60"/>
        <source>Object 1</source>
        <translation>Objekt 1</translation>
    </message>
    <message>
        <location filename="../panels/pointtopoint/krOverlayPointToPointForm.ui" line="67"/>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <location filename="../panels/pointtopoint/krOverlayPointToPointForm.ui" line="20"/>
        <location filename="../panels/pointtopoint/krOverlayPointToPointForm.ui" line="73"/>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
</context>
</TS>
