<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>velmar</name>
    <message id="Archive.NoSpace">
        <source>Nicht genug freier Speicherplatz, um %1 zu entpacken (%2 nötig/frei).</source>
        <translation>Not enough free space to unpack %1 (%2 needed/free).</translation>
    </message>
    <message id="Archive.Outside">
        <source>%1 Dateien der Sicherung lagen nicht im Datenverzeichnis %2 und wurden nicht zurückgeschrieben.</source>
        <translation>%1 files of the backup were not inside the data directory %2 and were not restored.</translation>
    </message>
    <message id="Archive.WriteFailed">
        <source>Das Paket %1 konnte nicht vollständig geschrieben werden: %2</source>
        <translation>The package %1 could not be written completely: %2</translation>
    </message>
    <message id="Common.Cancel">
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message id="Common.OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Karte.Aktuell.Caption">
        <source>Aktuell</source>
        <translation>Observations</translation>
    </message>
    <message id="Karte.Ausblick.Caption">
        <source>Ausblick</source>
        <translation>Outlook</translation>
    </message>
    <message id="Karte.Bckbtn.Hint">
        <source>vorheriger Termin</source>
        <translation>previous time</translation>
    </message>
    <message id="Karte.Bedeckung1.Caption">
        <source>Bedeckung</source>
        <translation>Cloud coverage</translation>
    </message>
    <message id="Karte.Bildbutton.Hint">
        <source>graphische Darstellung</source>
        <translation>graphic display</translation>
    </message>
    <message id="Karte.Boeen1.Caption">
        <source>Böen</source>
        <translation>Gusts</translation>
    </message>
    <message id="Karte.DruckButton.Hint">
        <source>Ausdruck</source>
        <translation>Print</translation>
    </message>
    <message id="Karte.DruckTempWind1.Caption">
        <source>Druck, Temp. und  Wind</source>
        <translation>Pressure, temp. and wind</translation>
    </message>
    <message id="Karte.Drucktendenz1.Caption">
        <source>Drucktendenz</source>
        <translation>Pressure change</translation>
    </message>
    <message id="Karte.Duenung1.Caption">
        <source>Dünung</source>
        <translation>Swell</translation>
    </message>
    <message id="Karte.Firstbtn.Hint">
        <source>erster Termin</source>
        <translation>first time</translation>
    </message>
    <message id="Karte.FwdBtn.Hint">
        <source>nächster Termin</source>
        <translation>next time</translation>
    </message>
    <message id="Karte.GPSStart.Caption">
        <source>GPS Start</source>
        <translation>GPS start</translation>
    </message>
    <message id="Karte.GPSStop.Caption">
        <source>GPS Stop</source>
        <translation>GPS stop</translation>
    </message>
    <message id="Karte.Gesamthoehe1.Caption">
        <source>Gesamthöhe</source>
        <translation>Total height</translation>
    </message>
    <message id="Karte.Haefen1.Caption">
        <source>Häfen</source>
        <translation>Ports</translation>
    </message>
    <message id="Karte.HilfeButton.Hint">
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message id="Karte.Koordlbtn.Hint">
        <source>Gitternetz</source>
        <translation>Grid</translation>
    </message>
    <message id="Karte.Kreuze.Caption">
        <source>Kreuze</source>
        <translation>Crosses</translation>
    </message>
    <message id="Karte.Lastbtn.Hint">
        <source>letzter Termin</source>
        <translation>last time</translation>
    </message>
    <message id="Karte.Linien.Caption">
        <source>Linien</source>
        <translation>Lines</translation>
    </message>
    <message id="Karte.Lufttemperatur1.Caption">
        <source>Lufttemperatur</source>
        <translation>Air temperature</translation>
    </message>
    <message id="Karte.MinusButton.Hint">
        <source>weniger Stationen (rechte Maustaste: wenigste)</source>
        <translation>fewer stations (right button: fewest)</translation>
    </message>
    <message id="Karte.Nordeuropa.Caption">
        <source>Nordeuropa</source>
        <translation>Northern Europe</translation>
    </message>
    <message id="Karte.PlusButton.Hint">
        <source>mehr Stationen (rechte Maustaste: alle)</source>
        <translation>more stations (right button: all)</translation>
    </message>
    <message id="Karte.Returnbutton.Hint">
        <source>zurück</source>
        <translation>back</translation>
    </message>
    <message id="Karte.STR1">
        <source>Meldungen</source>
        <translation>Observations</translation>
    </message>
    <message id="Karte.STR10">
        <source>VELMAR Streckenplanung</source>
        <translation>VELMAR route planning</translation>
    </message>
    <message id="Karte.STR13">
        <source>Vorhersagen vom:</source>
        <translation>Forecasts of:</translation>
    </message>
    <message id="Karte.STR14">
        <source>Aktuelle Meldungen vom:</source>
        <translation>Observations of:</translation>
    </message>
    <message id="Karte.STR15">
        <source>für:</source>
        <translation>for:</translation>
    </message>
    <message id="Karte.STR17">
        <source>Nebel</source>
        <translation>Fog</translation>
    </message>
    <message id="Karte.STR18">
        <source>Sprühregen</source>
        <translation>Drizzle</translation>
    </message>
    <message id="Karte.STR19">
        <source>Regen</source>
        <translation>Rain</translation>
    </message>
    <message id="Karte.STR2">
        <source>QUESSEL Streckenplanung</source>
        <translation>QUESSEL route planning</translation>
    </message>
    <message id="Karte.STR20">
        <source>Schnee</source>
        <translation>Snow</translation>
    </message>
    <message id="Karte.STR21">
        <source>Schauer</source>
        <translation>Shower</translation>
    </message>
    <message id="Karte.STR22">
        <source>Gewitter</source>
        <translation>Thunderstorm</translation>
    </message>
    <message id="Karte.STR23">
        <source>wolkenlos</source>
        <translation>Sky clear</translation>
    </message>
    <message id="Karte.STR24">
        <source>leicht bew.</source>
        <translation>Fair</translation>
    </message>
    <message id="Karte.STR25">
        <source>wolkig</source>
        <translation>Scattered</translation>
    </message>
    <message id="Karte.STR26">
        <source>stark bew.</source>
        <translation>Broken</translation>
    </message>
    <message id="Karte.STR27">
        <source>bedeckt</source>
        <translation>Overcast</translation>
    </message>
    <message id="Karte.STR28">
        <source>Himmel verdeckt</source>
        <translation>Sky obscured</translation>
    </message>
    <message id="Karte.STR29">
        <source>HVN Velmar Wetterinformationssystem</source>
        <translation>HVN Velmar weather information system</translation>
    </message>
    <message id="Karte.STR3">
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message id="Karte.STR30">
        <source>MARVINDO Streckenplanung</source>
        <translation>MARVINDO route planning</translation>
    </message>
    <message id="Karte.STR31">
        <source>DRAVONA Streckenplanung</source>
        <translation>DRAVONA route planning</translation>
    </message>
    <message id="Karte.STR4">
        <source>Wassertemp.</source>
        <translation>Water temp.</translation>
    </message>
    <message id="Karte.STR40">
        <source>LINDSOR Streckenplanung</source>
        <translation>LINDSOR route planning</translation>
    </message>
    <message id="Karte.STR41">
        <source>nach</source>
        <translation>after</translation>
    </message>
    <message id="Karte.STR42">
        <source>Dunst</source>
        <translation>Haze</translation>
    </message>
    <message id="Karte.STR45">
        <source>Falscher bzw. unbekannter Port für GPS</source>
        <translation>Wrong or unknown port for GPS</translation>
    </message>
    <message id="Karte.STR46">
        <source>Achtung, die Daten sind nicht aktuell.</source>
        <translation>Warning, old data!</translation>
    </message>
    <message id="Karte.STR47">
        <source>Ausblick</source>
        <translation>Outlook</translation>
    </message>
    <message id="Karte.STR5">
        <source>Luftdruck</source>
        <translation>Pressure</translation>
    </message>
    <message id="Karte.STR6">
        <source>Wellenhöhe</source>
        <translation>Wave height</translation>
    </message>
    <message id="Karte.STR7">
        <source>Böen</source>
        <translation>Gusts</translation>
    </message>
    <message id="Karte.Seewege1.Caption">
        <source>Seewege</source>
        <translation>Sea routes</translation>
    </message>
    <message id="Karte.Sichtweite1.Caption">
        <source>Sichtweite</source>
        <translation>Visibility</translation>
    </message>
    <message id="Karte.Stationsnamen1.Caption">
        <source>Stationsnamen</source>
        <translation>Station names</translation>
    </message>
    <message id="Karte.Suedeuropa.Caption">
        <source>Südeuropa</source>
        <translation>Southern Europe</translation>
    </message>
    <message id="Karte.TBAktVhs.Hint">
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message id="Karte.TBEnroute.Hint">
        <source>Zum Streckenwetter</source>
        <translation>Weather en route</translation>
    </message>
    <message id="Karte.TBFilm.Hint">
        <source>Automatischer Ablauf</source>
        <translation>Animation</translation>
    </message>
    <message id="Karte.TBGPS.Hint">
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message id="Karte.TBInfo.Hint">
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message id="Karte.TBKarte.Hint">
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message id="Karte.TBRegion4.Hint">
        <source>Seegebiete</source>
        <translation>Sea areas</translation>
    </message>
    <message id="Karte.TBSee.Hint">
        <source>Seegang</source>
        <translation>Sea state</translation>
    </message>
    <message id="Karte.TBStation.Hint">
        <source>Stationen</source>
        <translation>Stations</translation>
    </message>
    <message id="Karte.TBStrecke.Hint">
        <source>Streckenplanung</source>
        <translation>Route planning</translation>
    </message>
    <message id="Karte.TBStrom.Hint">
        <source>Strom</source>
        <translation>Current</translation>
    </message>
    <message id="Karte.TBSun.Hint">
        <source>Sonnenauf/-untergang</source>
        <translation>Sunrise/sunset</translation>
    </message>
    <message id="Karte.TBTermin.Hint">
        <source>Terminauswahl</source>
        <translation>Choose time</translation>
    </message>
    <message id="Karte.TBWetter.Hint">
        <source>Wetter</source>
        <translation>Weather</translation>
    </message>
    <message id="Karte.TBWind.Hint">
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message id="Karte.TipButton.Hint">
        <source>Hinweis</source>
        <translation>Hint</translation>
    </message>
    <message id="Karte.Ueber.Caption">
        <source>Über</source>
        <translation>About</translation>
    </message>
    <message id="Karte.Vorhersagen.Caption">
        <source>Vorhersagen</source>
        <translation>Forecasts</translation>
    </message>
    <message id="Karte.Wassertemperatur1.Caption">
        <source>Wassertemperatur</source>
        <translation>Water temperature</translation>
    </message>
    <message id="Karte.WetterErscheinung1.Caption">
        <source>Wetter Erscheinung</source>
        <translation>Present weather</translation>
    </message>
    <message id="Karte.Windgeschwindigkeit1.Caption">
        <source>Windgeschwindigkeit</source>
        <translation>10 min mean</translation>
    </message>
    <message id="Karte.Windpfeil1.Caption">
        <source>Windpfeil</source>
        <translation>Wind vector</translation>
    </message>
    <message id="Karte.Windrichtung1.Caption">
        <source>Windrichtung</source>
        <translation>wind direction</translation>
    </message>
    <message id="Karte.Windsee1.Caption">
        <source>Windsee</source>
        <translation>Wind waves</translation>
    </message>
    <message id="Karte.ZoomAnButton.Hint">
        <source>Ausschnitt vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message id="Karte.homepage.Caption">
        <source>homepage</source>
        <translation>homepage</translation>
    </message>
    <message id="Karte.mailto.Caption">
        <source>mail to</source>
        <translation>mail to</translation>
    </message>
    <message id="Karte.nichtanzeigen.Caption">
        <source>nicht anzeigen</source>
        <translation>do not show</translation>
    </message>
    <message id="Karte.suchen1.Caption">
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message id="Karte.zoomausButton.Hint">
        <source>Gesamtgebiet</source>
        <translation>Zoom out</translation>
    </message>
    <message id="Mainform.About1.Caption">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="Mainform.Hilfe1.Caption">
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message id="Mainform.Label15.Caption">
        <source>Bitte wählen Sie:</source>
        <translation>Please select</translation>
    </message>
    <message id="Mainform.MMlabel1.Caption">
        <source>Aktuelle Information</source>
        <translation>Actual Information</translation>
    </message>
    <message id="Mainform.MMlabel10.Caption">
        <source>Vorhersagekarten</source>
        <translation>Forecast/charts</translation>
    </message>
    <message id="Mainform.MMlabel10.Hint">
        <source>Bodenvorhersage für die nächsten 3 Tage</source>
        <translation>Surface pressure chart forecasts up to 3 days</translation>
    </message>
    <message id="Mainform.MMlabel11.Caption">
        <source>Stationsvorhersagen</source>
        <translation>Point forecast</translation>
    </message>
    <message id="Mainform.MMlabel11.Hint">
        <source>Stationsmeldungen für die nächsten Tage</source>
        <translation>Forecast for gridpoints for the next days</translation>
    </message>
    <message id="Mainform.MMlabel12.Caption">
        <source>Streckenplanung</source>
        <translation>Route planning</translation>
    </message>
    <message id="Mainform.MMlabel12.Hint">
        <source>Wetter entlang einer gewählten Strecke</source>
        <translation>Weather along selected route</translation>
    </message>
    <message id="Mainform.MMlabel13.Caption">
        <source>Mittelfrist/Küste</source>
        <translation>Mediumrange/coastal stations</translation>
    </message>
    <message id="Mainform.MMlabel13.Hint">
        <source>Mittelfristvorhersage  (Text)</source>
        <translation>Mediumrange forecast /text</translation>
    </message>
    <message id="Mainform.MMlabel2.Caption">
        <source>Vorhersagen</source>
        <translation>Forecasts</translation>
    </message>
    <message id="Mainform.MMlabel3.Caption">
        <source>Neue Daten/Konfig</source>
        <translation>New data/config</translation>
    </message>
    <message id="Mainform.MMlabel4.Caption">
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message id="Mainform.MMlabel5.Caption">
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message id="Mainform.MMlabel6.Caption">
        <source>Bodenanalyse/Satellitenbild</source>
        <translation>Surface Analysis / Satellite Image</translation>
    </message>
    <message id="Mainform.MMlabel6.Hint">
        <source>letzte Bodenanlyse und Satellitenbild</source>
        <translation>Last act. surface map and satellite image</translation>
    </message>
    <message id="Mainform.MMlabel7.Caption">
        <source>Berichte/Meldungen</source>
        <translation>Reports/Observations</translation>
    </message>
    <message id="Mainform.MMlabel7.Hint">
        <source>Seewetterbericht, Wettermeldungen  und Warnungen</source>
        <translation>Weather report, observations and warnings</translation>
    </message>
    <message id="Mainform.MMlabel8.Caption">
        <source>Karte mit Stationsmeldungen</source>
        <translation>Map with station reports</translation>
    </message>
    <message id="Mainform.MMlabel8.Hint">
        <source>Karte mit eingetragenen Stationsmeldungen</source>
        <translation>Map with weather observationstations</translation>
    </message>
    <message id="Mainform.MMlabel9.Caption">
        <source>Info vom Sysop</source>
        <translation>Info by sysop</translation>
    </message>
    <message id="Mainform.MMlabel9.Hint">
        <source>Info vom Sysop</source>
        <translation>Info by sysop</translation>
    </message>
    <message id="Mainform.Mainform.Caption">
        <source>Halvren  Velmarsystem</source>
        <translation>Halvren  - Velmarsystem</translation>
    </message>
    <message id="Mainform.NotAvailable">
        <source>Dieser Teil des Programms ist in dieser Ausgabe noch nicht enthalten.</source>
        <translation>This part of the program is not included in this build yet.</translation>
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
    <message id="Mainform.SpeedButton1.Hint">
        <source>Ausgewählte Region</source>
        <translation>Selected region</translation>
    </message>
    <message id="Meteogr.Meteogr.Caption">
        <source>Wetterablauf</source>
        <translation>time series</translation>
    </message>
    <message id="Meteogr.STR1">
        <source>Kein Niederschlag im Vorhersagezeitraum erwartet</source>
        <translation>no precipitation expected</translation>
    </message>
    <message id="Meteogr.STR10">
        <source>Geschwind.[kt]</source>
        <translation>spees[kt]</translation>
    </message>
    <message id="Meteogr.STR11">
        <source>Richtung</source>
        <translation>direction</translation>
    </message>
    <message id="Meteogr.STR12">
        <source>Temperatur[°C]</source>
        <translation>temperature[°C]</translation>
    </message>
    <message id="Meteogr.STR13">
        <source>Taupunkt[°C]</source>
        <translation>dewpoint[°C]</translation>
    </message>
    <message id="Meteogr.STR14">
        <source>Luftdruck [hpa]</source>
        <translation>air pressure [hpa]</translation>
    </message>
    <message id="Meteogr.STR15">
        <source>Niederschlag[mm]</source>
        <translation>precip.[mm]</translation>
    </message>
    <message id="Meteogr.STR16">
        <source>Windsee</source>
        <translation>waves</translation>
    </message>
    <message id="Meteogr.STR17">
        <source>m(rot)/Sek</source>
        <translation>m(red)/sec</translation>
    </message>
    <message id="Meteogr.STR18">
        <source>Dünung</source>
        <translation>swell</translation>
    </message>
    <message id="Meteogr.STR19">
        <source>Vorhersage vom: </source>
        <translation>forecast at:</translation>
    </message>
    <message id="Meteogr.STR2">
        <source>Keine Angaben zur Niederschlagsmenge</source>
        <translation>no information on precipitation amount</translation>
    </message>
    <message id="Meteogr.STR20">
        <source>HVN Velmarsystem</source>
        <translation>HVN Velmarsystem</translation>
    </message>
    <message id="Meteogr.STR21">
        <source>Böen[m/s]</source>
        <translation>gusts[m/s]</translation>
    </message>
    <message id="Meteogr.STR22">
        <source>Böen[bft]</source>
        <translation>gusts[bft]</translation>
    </message>
    <message id="Meteogr.STR3">
        <source>Böen[kt]</source>
        <translation>gusts[kt]</translation>
    </message>
    <message id="Meteogr.STR4">
        <source>Wetter</source>
        <translation>weather</translation>
    </message>
    <message id="Meteogr.STR5">
        <source>hohe[1/8]</source>
        <translation>high[1/8]</translation>
    </message>
    <message id="Meteogr.STR6">
        <source>mittlere[1/8]</source>
        <translation>medium[1/8]</translation>
    </message>
    <message id="Meteogr.STR7">
        <source>niedrige[1/8]</source>
        <translation>low[1/8]</translation>
    </message>
    <message id="Meteogr.STR8">
        <source>Bewölkung</source>
        <translation>cloud cov.</translation>
    </message>
    <message id="Meteogr.STR9">
        <source>Wasser</source>
        <translation>sea surf.</translation>
    </message>
    <message id="Meteogr.TBtn1.Hint">
        <source>zurück</source>
        <translation>back</translation>
    </message>
    <message id="Meteogr.TBtn2.Hint">
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message id="Meteogr.TBtn4.Hint">
        <source>Vorhersage als Text</source>
        <translation>Forecast as text</translation>
    </message>
    <message id="Meteogr.Tbtn3.Hint">
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message id="SunMoon.Label11.Caption">
        <source>Alle Zeiten in UTC</source>
        <translation>All times Greenwich Time (UTC)</translation>
    </message>
    <message id="SunMoon.LbDaylight.Caption">
        <source>Tageslänge</source>
        <translation>Amount of Sunlight</translation>
    </message>
    <message id="SunMoon.LbFullNextCaption.Caption">
        <source>nächster</source>
        <translation>next</translation>
    </message>
    <message id="SunMoon.LbFullmoon.Caption">
        <source>Vollmond</source>
        <translation>Fullmoon</translation>
    </message>
    <message id="SunMoon.LbMoonrise.Caption">
        <source>Mondaufgang</source>
        <translation>Moonrise</translation>
    </message>
    <message id="SunMoon.LbMoonset.Caption">
        <source>Monduntergang</source>
        <translation>Moonset</translation>
    </message>
    <message id="SunMoon.LbNewNextCaption.Caption">
        <source>nächster</source>
        <translation>next</translation>
    </message>
    <message id="SunMoon.LbNewmoon.Caption">
        <source>Neumond</source>
        <translation>Newmoon</translation>
    </message>
    <message id="SunMoon.LbSunrise.Caption">
        <source>Sonnenaufgang</source>
        <translation>Sunrise</translation>
    </message>
    <message id="SunMoon.LbSunset.Caption">
        <source>Sonnenuntergang</source>
        <translation>Sunset</translation>
    </message>
    <message id="SunMoon.LbTwilight.Caption">
        <source>Dämmerung (bürgerliche)</source>
        <translation>Twilight (civil)</translation>
    </message>
    <message id="SunMoon.LbTwilightEnd.Caption">
        <source>Ende der Dämmerung</source>
        <translation>End of twilight</translation>
    </message>
    <message id="SunMoon.STR1">
        <source>Mondphase: zunehmend   </source>
        <translation>moon is waxing:  </translation>
    </message>
    <message id="SunMoon.STR2">
        <source>Mondphase: abnehmend  </source>
        <translation>moon is waning:  </translation>
    </message>
    <message id="SunMoon.STR3">
        <source>Polartag</source>
        <translation>Polar day</translation>
    </message>
    <message id="SunMoon.STR4">
        <source>Polarnacht</source>
        <translation>Polar night</translation>
    </message>
    <message id="SunMoon.STR5">
        <source>--:--</source>
        <translation>--:--</translation>
    </message>
    <message id="SunMoon.STR6">
        <source>keine Nacht</source>
        <translation>no night</translation>
    </message>
    <message id="SunMoon.STR7">
        <source>über dem Horizont</source>
        <translation>above horizon</translation>
    </message>
    <message id="SunMoon.STR8">
        <source>unter dem Horizont</source>
        <translation>below horizon</translation>
    </message>
    <message id="SunMoon.SpeedButton1.Caption">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="SunMoon.SpeedButton1.Hint">
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message id="SunMoon.SunMoon.Caption">
        <source>Sonne Mond</source>
        <translation>Sunrise Sunset Moon</translation>
    </message>
    <message id="TransferWindow.Abbrechen1.Caption">
        <source>Abbruch</source>
        <translation>cancel</translation>
    </message>
    <message id="TransferWindow.BadName">
        <source>Ungültiger Paketname: %1</source>
        <translation>Invalid package name: %1</translation>
    </message>
    <message id="TransferWindow.Beenden1.Caption">
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
    <message id="TransferWindow.Call1.Caption">
        <source>Anruf</source>
        <translation>Call</translation>
    </message>
    <message id="TransferWindow.DFEintrag1.Caption">
        <source>DFÜ Eintrag</source>
        <translation>Phonebook</translation>
    </message>
    <message id="TransferWindow.DeleteEntry.Caption">
        <source>Eintrag löschen</source>
        <translation>Delete entry</translation>
    </message>
    <message id="TransferWindow.DialUpMissing">
        <source>Kein DFÜ-Dienst (NetworkManager) vorhanden.</source>
        <translation>No dial-up service (NetworkManager) available.</translation>
    </message>
    <message id="TransferWindow.DiskFull">
        <source>Fehler beim herunterladen. Die Datei konnte nicht geschrieben werden (Datenträger voll?).</source>
        <translation>Download failure! The file could not be written (disk full?).</translation>
    </message>
    <message id="TransferWindow.Download1.Caption">
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message id="TransferWindow.EditEntry.Caption">
        <source>Eintrag bearbeiten</source>
        <translation>Edit entry</translation>
    </message>
    <message id="TransferWindow.FTP1.Caption">
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message id="TransferWindow.FTPLoggOut.Caption">
        <source>Trennen</source>
        <translation>Disconnect</translation>
    </message>
    <message id="TransferWindow.FTPLogin.Caption">
        <source>Verbinden</source>
        <translation>Connect</translation>
    </message>
    <message id="TransferWindow.Form.Caption">
        <source>FTPServer HVN</source>
        <translation>FTPServer HVN</translation>
    </message>
    <message id="TransferWindow.Hangup1.Caption">
        <source>Auflegen</source>
        <translation>Hangup</translation>
    </message>
    <message id="TransferWindow.Label1.Caption">
        <source>Verbunden mit</source>
        <translation>Connected with</translation>
    </message>
    <message id="TransferWindow.Label4.Caption">
        <source>Telefonbucheintrag</source>
        <translation>Phonebook entry</translation>
    </message>
    <message id="TransferWindow.NewEntry.Caption">
        <source>Neuer Eintrag</source>
        <translation>New entry</translation>
    </message>
    <message id="TransferWindow.ProxyFormUnknown">
        <source>Unbekanntes Proxy-Protokoll %1: wählen Sie 1 bis 6 unter Konfig|Proxy.</source>
        <translation>Unknown proxy protocol %1: choose 1 to 6 at Config|Proxy.</translation>
    </message>
    <message id="TransferWindow.STR1">
        <source>Verbindet mit dem Datenserver</source>
        <translation>Connect to data server</translation>
    </message>
    <message id="TransferWindow.STR10">
        <source>Zugang zum FTP Server erlaubt.</source>
        <translation>Access Server opened.</translation>
    </message>
    <message id="TransferWindow.STR11">
        <source>Herunterladen von: </source>
        <translation>Download of: </translation>
    </message>
    <message id="TransferWindow.STR12">
        <source>Fehler beim herunterladen.</source>
        <translation>Download failure!</translation>
    </message>
    <message id="TransferWindow.STR13">
        <source>Host gefunden.</source>
        <translation>Host resolved</translation>
    </message>
    <message id="TransferWindow.STR14">
        <source>Prüft Benutzerkennung</source>
        <translation>Authenticate</translation>
    </message>
    <message id="TransferWindow.STR15">
        <source>Benutzerkennung ok</source>
        <translation>Authenticated</translation>
    </message>
    <message id="TransferWindow.STR16">
        <source>Angeforderte Datei nicht gefunden. Prüfen Sie die Auswahl in &lt;Wahl des Datengebietes&gt;. Klicken Sie auf den mittleren Knopf, falls Ihre Daten nicht in West/Ost aufgeteilt sind .</source>
        <translation>Requested data not found; check choice in &lt;select data region&gt; </translation>
    </message>
    <message id="TransferWindow.STR17">
        <source>Westteil</source>
        <translation>West part</translation>
    </message>
    <message id="TransferWindow.STR18">
        <source>Ostteil</source>
        <translation>East part</translation>
    </message>
    <message id="TransferWindow.STR19">
        <source>Ost-  Westteil</source>
        <translation>East -  westpart</translation>
    </message>
    <message id="TransferWindow.STR2">
        <source>Eingeloggt</source>
        <translation>Logged in</translation>
    </message>
    <message id="TransferWindow.STR20">
        <source>Menü: &lt;FTP | Verbinden&gt; wählen</source>
        <translation>Now: click &lt;FTP | Login&gt;</translation>
    </message>
    <message id="TransferWindow.STR21">
        <source>Serververbindung fertig für &lt;FTP | Download&gt;</source>
        <translation>Ready to start download &lt;FTP | download&gt;</translation>
    </message>
    <message id="TransferWindow.STR22">
        <source>Wahl/Bearbeiten des DFÜ Eintrags</source>
        <translation>Select/edit phonebook entry</translation>
    </message>
    <message id="TransferWindow.STR24">
        <source> Verbindung konnte nicht hergestellt werden. Prüfen Sie Benutzerdaten</source>
        <translation>Connection failed, check user data.</translation>
    </message>
    <message id="TransferWindow.STR25">
        <source>Fehlerhafte Logindaten! Prüfen Sie Ihre Zugangsdaten.</source>
        <translation>Error in user login. Check your login data.</translation>
    </message>
    <message id="TransferWindow.STR26">
        <source>Stellt Verbindung her</source>
        <translation>Connect Device</translation>
    </message>
    <message id="TransferWindow.STR27">
        <source>Verbindung hergestellt</source>
        <translation>All devices Connected</translation>
    </message>
    <message id="TransferWindow.STR28">
        <source>Öffnet Schnittstelle</source>
        <translation>Open port</translation>
    </message>
    <message id="TransferWindow.STR29">
        <source>Schnittstelle geöffnet</source>
        <translation>Port opened</translation>
    </message>
    <message id="TransferWindow.STR30">
        <source>Menü: &lt;FTP | Trennen&gt; wählen</source>
        <translation>Now click &lt;FTP | Logout&gt;</translation>
    </message>
    <message id="TransferWindow.STR31">
        <source>DFÜ Verbindung jetzt schliessen?</source>
        <translation>Close connection?</translation>
    </message>
    <message id="TransferWindow.STR32">
        <source>FTP Verbindung geschlossen</source>
        <translation>Port closed</translation>
    </message>
    <message id="TransferWindow.STR34">
        <source>PROXY: User und/oder Passwort fehlt.</source>
        <translation>PROXY:  User and/or password are missing</translation>
    </message>
    <message id="TransferWindow.STR35">
        <source> Reoxy Verbindung konnte nicht hergestellt werden. Prüfen Sie Benutzerdaten</source>
        <translation>Proxy connection failed, check user data.</translation>
    </message>
    <message id="TransferWindow.STR36">
        <source>Fehlerhafte Logindaten! Prüfen Sie Ihre PROXY Zugangsdaten und das gewählte Protokoll.</source>
        <translation>Error in user login. Check your PROXY login data and the used protocol.</translation>
    </message>
    <message id="TransferWindow.STR4">
        <source>Transfer erfolgreich</source>
        <translation>transfer successful</translation>
    </message>
    <message id="TransferWindow.STR5">
        <source>Ausgeloggt</source>
        <translation>logged out</translation>
    </message>
    <message id="TransferWindow.STR6">
        <source>DFÜ Verbindung getrennt</source>
        <translation>RAS/DFÜ disconnected</translation>
    </message>
    <message id="TransferWindow.STR7">
        <source>Verbindung manuell herstellen</source>
        <translation>Connect manually</translation>
    </message>
    <message id="TransferWindow.STR8">
        <source>Ist die Verbindung zum WWW (Provider/Netz) offen?</source>
        <translation>Are you connected with WWW (provider/net)?</translation>
    </message>
    <message id="TransferWindow.STR9">
        <source>Verbunden mit: </source>
        <translation>Connected with: </translation>
    </message>
    <message id="TransferWindow.SizeMismatch">
        <source>Fehler beim herunterladen. Die Datei ist unvollständig (%1 von %2 Bytes).</source>
        <translation>Download failure! The file is incomplete (%1 of %2 bytes).</translation>
    </message>
    <message id="TransferWindow.Waehlen.Caption">
        <source>Wählen</source>
        <translation>Dial (95/98)</translation>
    </message>
    <message id="TransferWindow.ZipDamaged">
        <source>Fehler beim herunterladen. Das Archiv %1 ist unvollständig.</source>
        <translation>Download failure! The archive %1 is incomplete.</translation>
    </message>
</context>
</TS>
