<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>velmar</name>
    <message id="Common.Cancel">
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="Common.OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Mainform.STR1">
        <source> HVN  OSTREVAN  Vorhersage vom:</source>
        <translation> HVN  OSTREVAN  Vorhersage vom:</translation>
    </message>
    <message id="Mainform.STR10">
        <source>HVN VELMAR Marvindo Vorhersage vom:</source>
        <translation>HVN VELMAR Marvindo Vorhersage vom:</translation>
    </message>
    <message id="Mainform.STR11">
        <source>Koordinaten der Küstenlinienen fehlen, Installation wiederholen!</source>
        <translation>Koordinaten der Küstenlinienen fehlen, Installation wiederholen!</translation>
    </message>
    <message id="Mainform.STR12">
        <source>HVN VELMAR Lindsor Vorhersage vom:</source>
        <translation>HVN VELMAR Lindsor Vorhersage vom:</translation>
    </message>
    <message id="Mainform.STR13">
        <source>Vorhersagen für einen Westteil nicht gefunden! &lt;Wahl des Datengebietes&gt; kontrollieren (Klick auf die Mitte des Sterns wählt das Gesamtgebiet); Datendownload starten</source>
        <translation>Vorhersagen für einen Westteil nicht gefunden! &lt;Wahl des Datengebietes&gt; kontrollieren (Klick auf die Mitte des Sterns wählt das Gesamtgebiet); Datendownload starten</translation>
    </message>
    <message id="Mainform.STR14">
        <source>Vorhersagen für einen Ostteil nicht gefunden! &lt;Wahl des Datengebietes&gt; kontrollieren (Klick auf die Mitte des Sterns wählt das Gesamtgebiet); Datendownload starten</source>
        <translation>Vorhersagen für einen Ostteil nicht gefunden! &lt;Wahl des Datengebietes&gt; kontrollieren (Klick auf die Mitte des Sterns wählt das Gesamtgebiet); Datendownload starten</translation>
    </message>
    <message id="Mainform.STR15">
        <source>Vorhersagen  nicht gefunden!  &lt;Wahl des Datengebietes&gt; kontrollieren (Klick auf die Mitte des Sterns wählt das Gesamtgebiet); Datendownload starten</source>
        <translation>Vorhersagen  nicht gefunden!  &lt;Wahl des Datengebietes&gt; kontrollieren (Klick auf die Mitte des Sterns wählt das Gesamtgebiet); Datendownload starten</translation>
    </message>
    <message id="Mainform.STR16">
        <source>Bodenanalyse/Eiskarte</source>
        <translation>Bodenanalyse/Eiskarte</translation>
    </message>
    <message id="Mainform.STR17">
        <source> nicht gefunden! &lt;Wahl des Datengebietes&gt; kontrollieren (Klick auf die Mitte des Sterns wählt das Gesamtgebiet); Datendownload starten</source>
        <translation> nicht gefunden! &lt;Wahl des Datengebietes&gt; kontrollieren (Klick auf die Mitte des Sterns wählt das Gesamtgebiet); Datendownload starten</translation>
    </message>
    <message id="Mainform.STR18">
        <source>Mittelfrist</source>
        <translation>Mittelfrist</translation>
    </message>
    <message id="Mainform.STR19">
        <source>Bodenkarte</source>
        <translation>Bodenkarte</translation>
    </message>
    <message id="Mainform.STR2">
        <source>HVN  T O L V E K  Vorhersage vom:</source>
        <translation>HVN  T O L V E K  Vorhersage vom:</translation>
    </message>
    <message id="Mainform.STR20">
        <source>HVN Aktuelle Meldungen vom:</source>
        <translation>HVN Aktuelle Meldungen vom:</translation>
    </message>
    <message id="Mainform.STR22">
        <source>Bodenanalyse/Eis-Hurrikankarte</source>
        <translation>Bodenanalyse/Eis-Hurrikankarte</translation>
    </message>
    <message id="Mainform.STR23">
        <source>Berichte</source>
        <translation>Berichte</translation>
    </message>
    <message id="Mainform.STR24">
        <source>HVN VELMAR Marvindo Ausblick vom:</source>
        <translation>HVN VELMAR Marvindo Ausblick vom:</translation>
    </message>
    <message id="Mainform.STR25">
        <source>HVN VELMAR Lindsor Ausblick vom:</source>
        <translation>HVN VELMAR Lindsor Ausblick vom:</translation>
    </message>
    <message id="Mainform.STR26">
        <source>HVN OSTREVAN Ausblick vom:</source>
        <translation>HVN OSTREVAN Ausblick vom:</translation>
    </message>
    <message id="Mainform.STR27">
        <source>HVN Quessel Vorhersage vom:</source>
        <translation>HVN Quessel Vorhersage vom:</translation>
    </message>
    <message id="Mainform.STR28">
        <source>HVN Quessel Ausblick vom:</source>
        <translation>HVN Quessel Ausblick vom:</translation>
    </message>
    <message id="Mainform.STR3">
        <source>HVN  V E L M A R  Vorhersage vom:</source>
        <translation>HVN  V E L M A R  Vorhersage vom:</translation>
    </message>
    <message id="Mainform.STR4">
        <source>HVN  V E L M A R  Aktuelle Meldungen:</source>
        <translation>HVN  V E L M A R  Aktuelle Meldungen:</translation>
    </message>
    <message id="Mainform.STR5">
        <source>HVN  Aktuelle Meldungen vom:</source>
        <translation>HVN  Aktuelle Meldungen vom:</translation>
    </message>
    <message id="Mainform.STR6">
        <source>HVN  T O L V E K  Aktuelle Meldungen vom:</source>
        <translation>HVN  T O L V E K  Aktuelle Meldungen vom:</translation>
    </message>
    <message id="Mainform.STR8">
        <source>HVN   T O L V E K  Ausblick vom:</source>
        <translation>HVN   T O L V E K  Ausblick vom:</translation>
    </message>
    <message id="Mainform.STR9">
        <source>AKtuelle Meldungen nicht gefunden, Datendownload starten. </source>
        <translation>AKtuelle Meldungen nicht gefunden, Datendownload starten. </translation>
    </message>
</context>
</TS>
