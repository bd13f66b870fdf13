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
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="92"/>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="96"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="23"/>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="45"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="31"/>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="66"/>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="35"/>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="62"/>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="84"/>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="88"/>
        <source>-1</source>
        <translation>-1</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="105"/>
        <source> seconds (0.0 for no cycling)</source>
        <translation> Sekunden (0.0: kein Wechsel)</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="115"/>
        <source>Blinking</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="122"/>
        <source>Display Each Image:</source>
        <translation>Jedes Bild zeigen:</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="129"/>
        <source>Fade Out Duration:</source>
        <translation>Ausblenddauer:</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="133"/>
        <source>Fade In Duration:</source>
        <translation>Einblenddauer:</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="146"/>
        <source>Tracked Object:</source>
        <translation>Verfolgtes Objekt:</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="150"/>
        <source>Enable</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="158"/>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="163"/>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="168"/>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <location filename="../panels/image/krOverlay2DImageForm.ui" line="173"/>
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
        <location filename="../panels/linestrip/krOverlay2DLineStripForm.ui" line="14"/>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <location filename="../panels/linestrip/krOverlay2DLineStripForm.ui" line="26"/>
        <source>Enable</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <location filename="../panels/linestrip/krOverlay2DLineStripForm.ui" line="30"/>
        <source>Tracked Object:</source>
        <translation>Verfolgtes Objekt:</translation>
    </message>
    <message>
        <location filename="../panels/linestrip/krOverlay2DLineStripForm.ui" line="41"/>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <location filename="../panels/linestrip/krOverlay2DLineStripForm.ui" line="45"/>
        <source>Blinking</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <location filename="../panels/linestrip/krOverlay2DLineStripForm.ui" line="49"/>
        <source>Points:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <location filename="../panels/linestrip/krOverlay2DLineStripForm.ui" line="61"/>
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
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="25"/>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="29"/>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="47"/>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="51"/>
        <source>-1</source>
        <translation>-1</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="55"/>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="59"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="67"/>
        <source>Tracked Object:</source>
        <translation>Verfolgtes Objekt:</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="71"/>
        <source>Enable</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="82"/>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="89"/>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="93"/>
        <source>Blinking</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="97"/>
        <source>Display Text:</source>
        <translation>Anzeigetext:</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="101"/>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="105"/>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="117"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="122"/>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <location filename="../panels/text/krOverlay2DTextForm.ui" line="127"/>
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
        <location filename="../panels/pointtopoint/krOverlayPointToPointForm.ui" line="32"/>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <location filename="../panels/pointtopoint/krOverlayPointToPointForm.ui" line="36"/>
        <source>Object 2:</source>
        <translation>Objekt 2:</translation>
    </message>
    <message>
        <location filename="../panels/pointtopoint/krOverlayPointToPointForm.ui" line="40"/>
        <source>Object 1:</source>
        <translation>Objekt 1:</translation>
    </message>
    <message>
        <location filename="../panels/pointtopoint/krOverlayPointToPointForm.ui" line="44"/>
        <source>Show Distance</source>
        <translation>Abstand zeigen</translation>
    </message>
    <message>
        <location filename="../panels/pointtopoint/krOverlayPointToPointForm.ui" line="48"/>
        <source>Blinking</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <location filename="../panels/pointtopoint/krOverlayPointToPointForm.ui" line="60"/>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <location filename="../panels/pointtopoint/krOverlayPointToPointForm.ui" line="65"/>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
</context>
</TS>
