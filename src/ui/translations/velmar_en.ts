<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>velmar</name>
    <message id="Common.Cancel">
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message id="Common.OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Mainform.STR1">
        <source> HVN  OSTREVAN  Vorhersage vom:</source>
        <translation>HVN   OSTREVAN forecast of:</translation>
    </message>
    <message id="Mainform.STR10">
        <source>HVN VELMAR Marvindo Vorhersage vom:</source>
        <translation>HVN VELMAR Marvindo forecast of:</translation>
    </message>
    <message id="Mainform.STR11">
        <source>Koordinaten der Küstenlinienen fehlen, Installation wiederholen!</source>
        <translation>Coastal line coordinates missing, install again.</translation>
    </message>
    <message id="Mainform.STR12">
        <source>HVN VELMAR Lindsor Vorhersage vom:</source>
        <translation>HVN VELMAR Lindsor forecast of:</translation>
    </message>
    <message id="Mainform.STR13">
        <source>Vorhersagen für einen Westteil nicht gefunden! &lt;Wahl des Datengebietes&gt; kontrollieren (Klick auf die Mitte des Sterns wählt das Gesamtgebiet); Datendownload starten</source>
        <translation>Forecasts for a west part not available! Check &lt;Selection of data region&gt; and  start update!</translation>
    </message>
    <message id="Mainform.STR14">
        <source>Vorhersagen für einen Ostteil nicht gefunden! &lt;Wahl des Datengebietes&gt; kontrollieren (Klick auf die Mitte des Sterns wählt das Gesamtgebiet); Datendownload starten</source>
        <translation>Forecasts for a east part not available! Check &lt;Selection of data region&gt; and  start update!</translation>
    </message>
    <message id="Mainform.STR15">
        <source>Vorhersagen  nicht gefunden!  &lt;Wahl des Datengebietes&gt; kontrollieren (Klick auf die Mitte des Sterns wählt das Gesamtgebiet); Datendownload starten</source>
        <translation>Forecasts not available! Check &lt;Selection of data region&gt; and  start update!</translation>
    </message>
    <message id="Mainform.STR16">
        <source>Bodenanalyse/Eiskarte</source>
        <translation>Surface Analysis/Ice chart</translation>
    </message>
    <message id="Mainform.STR17">
        <source> nicht gefunden! &lt;Wahl des Datengebietes&gt; kontrollieren (Klick auf die Mitte des Sterns wählt das Gesamtgebiet); Datendownload starten</source>
        <translation> not available! Check &lt;Selection of data region&gt; and  start update!</translation>
    </message>
    <message id="Mainform.STR18">
        <source>Mittelfrist</source>
        <translation>Mediumrange forecast</translation>
    </message>
    <message id="Mainform.STR19">
        <source>Bodenkarte</source>
        <translation>Surface Analysis</translation>
    </message>
    <message id="Mainform.STR2">
        <source>HVN  T O L V E K  Vorhersage vom:</source>
        <translation>HVN  T O L V E K  Forecast of:</translation>
    </message>
    <message id="Mainform.STR20">
        <source>HVN Aktuelle Meldungen vom:</source>
        <translation>HVN observations:</translation>
    </message>
    <message id="Mainform.STR22">
        <source>Bodenanalyse/Eis-Hurrikankarte</source>
        <translation>Surface analysis/ ice or hurrican chart</translation>
    </message>
    <message id="Mainform.STR23">
        <source>Berichte</source>
        <translation>Reports</translation>
    </message>
    <message id="Mainform.STR24">
        <source>HVN VELMAR Marvindo Ausblick vom:</source>
        <translation>HVN VELMAR Marvindo outlook of:</translation>
    </message>
    <message id="Mainform.STR25">
        <source>HVN VELMAR Lindsor Ausblick vom:</source>
        <translation>HVN VELMAR Lindsor outlook of:</translation>
    </message>
    <message id="Mainform.STR26">
        <source>HVN OSTREVAN Ausblick vom:</source>
        <translation>HVN OSTREVAN outlook of:</translation>
    </message>
    <message id="Mainform.STR27">
        <source>HVN Quessel Vorhersage vom:</source>
        <translation>HVN Quessel forecast of</translation>
    </message>
    <message id="Mainform.STR28">
        <source>HVN Quessel Ausblick vom:</source>
        <translation>HVN Quessel outlook of:</translation>
    </message>
    <message id="Mainform.STR3">
        <source>HVN  V E L M A R  Vorhersage vom:</source>
        <translation>HVN  V E L M A R  forecast of:</translation>
    </message>
    <message id="Mainform.STR4">
        <source>HVN  V E L M A R  Aktuelle Meldungen:</source>
        <translation>HVN  V  E L M A R  observations: </translation>
    </message>
    <message id="Mainform.STR5">
        <source>HVN  Aktuelle Meldungen vom:</source>
        <translation>HVN observations:</translation>
    </message>
    <message id="Mainform.STR6">
        <source>HVN  T O L V E K  Aktuelle Meldungen vom:</source>
        <translation>HVN  T O L V E K  observations:</translation>
    </message>
    <message id="Mainform.STR8">
        <source>HVN   T O L V E K  Ausblick vom:</source>
        <translation>HVN  T O L V E K  outlook:</translation>
    </message>
    <message id="Mainform.STR9">
        <source>AKtuelle Meldungen nicht gefunden, Datendownload starten. </source>
        <translation>Last observations not found, start update.</translation>
    </message>
</context>
</TS>
