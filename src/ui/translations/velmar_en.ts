<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>velmar</name>
    <message id="Abfolge.STR1">
        <source>Die Abfolge hat nichts zu zeigen: keines der gewählten Bilder ist vorhanden oder lesbar.</source>
        <translation>The sequence has nothing to show: none of the chosen pictures is available or readable.</translation>
    </message>
    <message id="About.Comments.Caption">
        <source>Halvren Wetterinformationssystem für die Seefahrt</source>
        <translation>Halvren weather information system for seafarers</translation>
    </message>
    <message id="About.DataFiles.Caption">
        <source>Daten:</source>
        <translation>Data:</translation>
    </message>
    <message id="About.Installed.Caption">
        <source>Installiert: die Programmdateien sind schreibgeschützt, Ihre Dateien liegen in Ihrem Benutzerordner.</source>
        <translation>Installed: the program files are read-only, your files are kept in your user folders.</translation>
    </message>
    <message id="About.MemLoadLabel.Caption">
        <source>Speicherauslastung:</source>
        <translation>Memory Load:</translation>
    </message>
    <message id="About.PhysMemLabel.Caption">
        <source>Physikalischer Speicher:</source>
        <translation>Physical Memory:</translation>
    </message>
    <message id="About.Portable.Caption">
        <source>Portabel: alle Dateien liegen beim Programm.</source>
        <translation>Portable: all files are kept beside the program.</translation>
    </message>
    <message id="About.ProgramFiles.Caption">
        <source>Programmdateien:</source>
        <translation>Program files:</translation>
    </message>
    <message id="About.Settings.Caption">
        <source>Einstellungen:</source>
        <translation>Settings:</translation>
    </message>
    <message id="About.UserFiles.Caption">
        <source>Ihre Dateien:</source>
        <translation>Your files:</translation>
    </message>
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
    <message id="Common.NO">
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message id="Common.No">
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message id="Common.OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Common.OutOfMemory">
        <source>Nicht genügend Arbeitsspeicher.</source>
        <translation>Out of memory.</translation>
    </message>
    <message id="Common.RangeError">
        <source>Bereichsüberschreitung: ein Wert liegt außerhalb des darstellbaren Bereichs.</source>
        <translation>Range check error: a value lies outside the range that can be shown.</translation>
    </message>
    <message id="Common.YES">
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message id="Common.Yes">
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message id="Config.PasswordLost">
        <source>Ein gespeichertes Passwort lässt sich mit Ihrem Schlüssel nicht öffnen (die Schlüsseldatei fehlt oder gehört einem anderen Benutzer). Bitte geben Sie es in den Einstellungen neu ein; bis dahin bleibt es in der Datei unverändert.</source>
        <translation>A stored password cannot be opened with your key (the key file is missing or belongs to another user). Please enter it again in the settings; until then it stays unchanged in the file.</translation>
    </message>
    <message id="Config.WriteFailed">
        <source>Die Einstellungen konnten nicht gespeichert werden: die Datei %1 lässt sich nicht schreiben. Sie bleibt, wie sie war.</source>
        <translation>The settings could not be saved: the file %1 cannot be written. It is left as it was.</translation>
    </message>
    <message id="DataAccess.Abbruchbtn.Caption">
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
    <message id="DataAccess.Abbruchbtn.Hint">
        <source>Beendet  ohne Aktualisierung</source>
        <translation>Ends without update</translation>
    </message>
    <message id="DataAccess.CheckBox1.Caption">
        <source>Archiv entpacken</source>
        <translation>Unzipp archiv</translation>
    </message>
    <message id="DataAccess.CheckBox2.Caption">
        <source>Backup laden</source>
        <translation>Restore backup</translation>
    </message>
    <message id="DataAccess.Closebtn.Caption">
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message id="DataAccess.Closebtn.Hint">
        <source>zurück</source>
        <translation>back</translation>
    </message>
    <message id="DataAccess.ExportFailed">
        <source>Die Exportdateien konnten nicht in %1 geschrieben werden.</source>
        <translation>The export files could not be written to %1.</translation>
    </message>
    <message id="DataAccess.Form.Caption">
        <source>HVN Datenzugang</source>
        <translation>HVN data access</translation>
    </message>
    <message id="DataAccess.HelpBtn.Caption">
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message id="DataAccess.InfotBtn.Caption">
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message id="DataAccess.InfotBtn.Hint">
        <source>Letzte Sysop-Information</source>
        <translation>Latest sysop information</translation>
    </message>
    <message id="DataAccess.KonfBtn.Caption">
        <source>Konfig</source>
        <translation>Config</translation>
    </message>
    <message id="DataAccess.LBNord.Caption">
        <source>Nord</source>
        <translation>North</translation>
    </message>
    <message id="DataAccess.LbOst.Caption">
        <source>Ost</source>
        <translation>East</translation>
    </message>
    <message id="DataAccess.LbOst.Hint">
        <source>Gebiete im Osten wählen</source>
        <translation>Choose an area in the east</translation>
    </message>
    <message id="DataAccess.LbSued.Caption">
        <source>Süd</source>
        <translation>South</translation>
    </message>
    <message id="DataAccess.LbWest.Caption">
        <source>West</source>
        <translation>West</translation>
    </message>
    <message id="DataAccess.LbWest.Hint">
        <source>Gebiete im Westen wählen</source>
        <translation>Choose an area in the west</translation>
    </message>
    <message id="DataAccess.N3Tage1.Caption">
        <source>Nord</source>
        <translation>North</translation>
    </message>
    <message id="DataAccess.N4Tage1.Caption">
        <source>Süd</source>
        <translation>South</translation>
    </message>
    <message id="DataAccess.OvcSpinner.Hint">
        <source>Für Gesamtregion auf die Mitte drücken.</source>
        <translation>Press the centre for the whole region.</translation>
    </message>
    <message id="DataAccess.PackageGroup.Caption">
        <source>Datenpaket</source>
        <translation>Data package</translation>
    </message>
    <message id="DataAccess.RBHaupt.Caption">
        <source>Hauptpaket</source>
        <translation>Main package</translation>
    </message>
    <message id="DataAccess.RBMain.Caption">
        <source>Gesamtpaket</source>
        <translation>Total package</translation>
    </message>
    <message id="DataAccess.RBMap.Caption">
        <source>Karten</source>
        <translation>Charts</translation>
    </message>
    <message id="DataAccess.RBMultirequest.Caption">
        <source>VHS/Karten</source>
        <translation>VHS/Karten</translation>
    </message>
    <message id="DataAccess.RBSatFi.Caption">
        <source>Satellitenfilm</source>
        <translation>Satellitefilm</translation>
    </message>
    <message id="DataAccess.RBSmall.Caption">
        <source>Aktuelle Daten</source>
        <translation>Actual data</translation>
    </message>
    <message id="DataAccess.RBSmallTolvek.Caption">
        <source>Letzte 24 Obse</source>
        <translation>Last 24 obs</translation>
    </message>
    <message id="DataAccess.RBUpdate.Caption">
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message id="DataAccess.RBVhs.Caption">
        <source>Vorhersagen</source>
        <translation>Forecasts</translation>
    </message>
    <message id="DataAccess.STR1">
        <source>Keinen gültigen Backup-File gefunden</source>
        <translation>No valid backup file found</translation>
    </message>
    <message id="DataAccess.STR10">
        <source>Hauptpaket</source>
        <translation>Main package</translation>
    </message>
    <message id="DataAccess.STR11">
        <source>Aktuelle Daten</source>
        <translation>Actuall data</translation>
    </message>
    <message id="DataAccess.STR12">
        <source>Vorhersagen</source>
        <translation>Forecasts</translation>
    </message>
    <message id="DataAccess.STR13">
        <source>Karten</source>
        <translation>Charts</translation>
    </message>
    <message id="DataAccess.STR14">
        <source>Satellitenfilm</source>
        <translation>Satellitefilm</translation>
    </message>
    <message id="DataAccess.STR15">
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message id="DataAccess.STR17">
        <source>Alle Daten: Berichte, Meldungen, Beobachtungen, Vorhersagen, Satellitenbild</source>
        <translation>All data: reports, observations, warnings, forecasts, satellite pic</translation>
    </message>
    <message id="DataAccess.STR18">
        <source>Berichte, Meldungen, Beobachtungen, Vorhersagen</source>
        <translation>reports, observations, warnings, forecasts</translation>
    </message>
    <message id="DataAccess.STR19">
        <source>Letzte Meldungen, Wetterlage und Berichte</source>
        <translation>actuals, reports and weather situation</translation>
    </message>
    <message id="DataAccess.STR2">
        <source>Kein gültiges Zip-Archiv gefunden!</source>
        <translation>No valid zip-file found</translation>
    </message>
    <message id="DataAccess.STR20">
        <source>Vorhersagen: Berichte und Stationsvorhersagen</source>
        <translation>Forecasts: reports and points</translation>
    </message>
    <message id="DataAccess.STR21">
        <source>Analyse und Vorhersagekarten</source>
        <translation>Analysis and forecast charts</translation>
    </message>
    <message id="DataAccess.STR22">
        <source>Satellitenfilm</source>
        <translation>satellitefilm</translation>
    </message>
    <message id="DataAccess.STR23">
        <source>aktuelle Porgrammversion</source>
        <translation>Last version of programm</translation>
    </message>
    <message id="DataAccess.STR24">
        <source>Nordeuropa</source>
        <translation>Northern Europe</translation>
    </message>
    <message id="DataAccess.STR25">
        <source>Südeuropa</source>
        <translation>Southern Europe</translation>
    </message>
    <message id="DataAccess.STR26">
        <source>Keine Information vorhanden</source>
        <translation>No information available</translation>
    </message>
    <message id="DataAccess.STR27">
        <source>Analyse</source>
        <translation>Analysis</translation>
    </message>
    <message id="DataAccess.STR28">
        <source>Das Gesamtpaket erhalten Sie wenn sie auf das Zentrum des Sterns klicken. Wählen Sie den Westteil nur dann, wenn Ihre Daten enstprechend aufgeteilt sind. </source>
        <translation>Select Westpart only, if your data are separated, else click the center to select your single data packet.</translation>
    </message>
    <message id="DataAccess.STR29">
        <source>Das Gesamtpaket erhalten Sie wenn sie auf das Zentrum des Sterns klicken. Wählen Sie den Ostteil nur dann, wenn Ihre Daten enstprechend aufgeteilt sind. </source>
        <translation>Select Eastpart only if your data are separated, else click on the center to select your single data packet.</translation>
    </message>
    <message id="DataAccess.STR3">
        <source>Passwort und User Id müssen angegeben werden.</source>
        <translation>password and user id are required.</translation>
    </message>
    <message id="DataAccess.STR30">
        <source>Stationsvorhersagen, 24 Std Vhs Karte, Berichte und Meldungen</source>
        <translation>Point forecast, 24h map and reports</translation>
    </message>
    <message id="DataAccess.STR39">
        <source>Kein Gebiet/Region gewählt</source>
        <translation>No region selected</translation>
    </message>
    <message id="DataAccess.STR40">
        <source>WINDOWS DFÜ </source>
        <translation>DUN</translation>
    </message>
    <message id="DataAccess.STR41">
        <source>Um das update zu laden, wird das Programm beendet.</source>
        <translation>To load update,  programm will terminate</translation>
    </message>
    <message id="DataAccess.STR42">
        <source>Zuerst Nord oder Süd wählen, dann auf den Ost bzw. Westteil Klicken, um das entsprechende Paket zu wählen. </source>
        <translation>Select first North- or South Europe. Then click on East part resp. West part button to select your region.</translation>
    </message>
    <message id="DataAccess.STR44">
        <source>Prüfen Sie die Einsetllungen unter:Konfig|Server|Login data/FTP Server HVN</source>
        <translation>check settings: Config|Server|Login data/FTP Server HVN</translation>
    </message>
    <message id="DataAccess.STR45">
        <source>Stationsvorhersagen und Karten</source>
        <translation>Point forecasts and maps</translation>
    </message>
    <message id="DataAccess.STR46">
        <source>Westteil</source>
        <translation>West</translation>
    </message>
    <message id="DataAccess.STR47">
        <source>Ost &amp; West</source>
        <translation>East &amp; West</translation>
    </message>
    <message id="DataAccess.STR48">
        <source>Ostteil </source>
        <translation>East</translation>
    </message>
    <message id="DataAccess.STR49">
        <source>Stationsvorhersagen, Karten, Berichte und Meldungen</source>
        <translation>Point forecasts, maps and reports</translation>
    </message>
    <message id="DataAccess.STR5">
        <source>Ein Device muss gewählt sein!</source>
        <translation>a device must be selected!</translation>
    </message>
    <message id="DataAccess.STR50">
        <source>Die DFÜ Verbindung ist noch offen!</source>
        <translation>DUN Connection stil open!</translation>
    </message>
    <message id="DataAccess.STR6">
        <source>Wählen Sie ein Device (Modem/ISDN) unter: Konfig|Server|Device Auswahl</source>
        <translation>Select a device (modem etc) at: config|server|device select</translation>
    </message>
    <message id="DataAccess.STR9">
        <source>Gesamtpaket</source>
        <translation>total package</translation>
    </message>
    <message id="DataAccess.SkippedEntries">
        <source>Aus dem Paket %1 wurden Einträge nicht entpackt, die außerhalb des Datenverzeichnisses gelandet wären: %2</source>
        <translation>Entries of the package %1 that would have landed outside the data folder were not unpacked: %2</translation>
    </message>
    <message id="DataAccess.StartBtn.Caption">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="DataAccess.UpdateBadManifest">
        <source>Die Dateiliste des Update-Pakets ist nicht lesbar (%1). Es wurde nichts geändert.</source>
        <translation>The file list of the update package cannot be read (%1). Nothing was changed.</translation>
    </message>
    <message id="DataAccess.UpdateBadSignature">
        <source>Die Signatur des Update-Pakets ist ungültig: es stammt nicht von HVN oder wurde verändert. Es wurde nichts geändert.</source>
        <translation>The signature of the update package is not valid: it does not come from HVN or was altered. Nothing was changed.</translation>
    </message>
    <message id="DataAccess.UpdateFailed">
        <source>Das Update konnte nicht eingespielt werden (%1). Das bisherige Programm bleibt erhalten.</source>
        <translation>The update could not be installed (%1). The previous program is kept.</translation>
    </message>
    <message id="DataAccess.UpdateInstalledMode">
        <source>Das Update-Paket (Version %1) ist echt. Dieses Programm ist jedoch installiert: bitte aktualisieren Sie es über die Paketverwaltung des Systems. Es wurde nichts geändert.</source>
        <translation>The update package (version %1) is genuine. This program is installed, however: please update it through the system's package manager. Nothing was changed.</translation>
    </message>
    <message id="DataAccess.UpdateMismatch">
        <source>Die Datei %1 im Update-Paket stimmt nicht mit der signierten Dateiliste überein. Es wurde nichts geändert.</source>
        <translation>The file %1 in the update package does not match the signed file list. Nothing was changed.</translation>
    </message>
    <message id="DataAccess.UpdateMissing">
        <source>Im Update-Paket fehlt die Datei %1. Es wurde nichts geändert.</source>
        <translation>The file %1 is missing from the update package. Nothing was changed.</translation>
    </message>
    <message id="DataAccess.UpdateNothing">
        <source>Das Update-Paket enthält keine Programmdateien. Es wurde nichts geändert.</source>
        <translation>The update package holds no program files. Nothing was changed.</translation>
    </message>
    <message id="DataAccess.UpdateOlder">
        <source>Das Update-Paket enthält die ältere Programmversion %1. Es wurde nichts geändert.</source>
        <translation>The update package holds the older program version %1. Nothing was changed.</translation>
    </message>
    <message id="DataAccess.UpdateUnlisted">
        <source>Das Update-Paket enthält die Datei %1, die nicht in seiner signierten Dateiliste steht. Es wurde nichts geändert.</source>
        <translation>The update package holds the file %1, which is not in its signed file list. Nothing was changed.</translation>
    </message>
    <message id="DataAccess.UpdateUnreadable">
        <source>Das Update-Paket ist kein lesbares Zip-Archiv. Es wurde nichts geändert.</source>
        <translation>The update package is not a readable zip archive. Nothing was changed.</translation>
    </message>
    <message id="DataAccess.UpdateUnsigned">
        <source>Das Update-Paket trägt keine Signatur. Es wurde nichts geändert.</source>
        <translation>The update package carries no signature. Nothing was changed.</translation>
    </message>
    <message id="DataAccess.infos.Caption">
        <source>Information vom Operator</source>
        <translation>Information by operator</translation>
    </message>
    <message id="Einstel.BBAbbruch.Caption">
        <source>&amp;Abbruch</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message id="Einstel.BBFontSelect.Caption">
        <source>Schrift ...</source>
        <translation>Font ...</translation>
    </message>
    <message id="Einstel.BBHilfe.Caption">
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message id="Einstel.BBOK.Caption">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Einstel.CB24std.Caption">
        <source>24 Std Vorhersage</source>
        <translation>24 h forecast</translation>
    </message>
    <message id="Einstel.CB48Std.Caption">
        <source>48 Std Vorhersage</source>
        <translation>48 h forecast</translation>
    </message>
    <message id="Einstel.CB72Std.Caption">
        <source>72 Std Vorhersage</source>
        <translation>72 h forecast</translation>
    </message>
    <message id="Einstel.CBAuto.Caption">
        <source>Filmstart automatisch</source>
        <translation>Start sequence automatically</translation>
    </message>
    <message id="Einstel.CBBigIcon.Caption">
        <source>Große Icons</source>
        <translation>Big icons</translation>
    </message>
    <message id="Einstel.CBCloseAuto.Caption">
        <source>automatisch beenden</source>
        <translation>close automatically</translation>
    </message>
    <message id="Einstel.CBDDFF.Caption">
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message id="Einstel.CBExport.Caption">
        <source>Daten für digitale Seekarte bereitstellen</source>
        <translation>Provide data for a digital sea chart</translation>
    </message>
    <message id="Einstel.CBFTPMode.Caption">
        <source>Passive Mode  (FTP)</source>
        <translation>Passive mode (FTP)</translation>
    </message>
    <message id="Einstel.CBFeld.Caption">
        <source>Felddarstellung</source>
        <translation>Field charts</translation>
    </message>
    <message id="Einstel.CBFileLoeschen.Caption">
        <source>automatisch</source>
        <translation>automatically</translation>
    </message>
    <message id="Einstel.CBGPSLog.Caption">
        <source>GPS-Daten in GPSLog.txt aufzeichnen</source>
        <translation>Record GPS data in GPSLog.txt</translation>
    </message>
    <message id="Einstel.CBMeteo.Caption">
        <source>Meteogramme</source>
        <translation>Meteograms</translation>
    </message>
    <message id="Einstel.CBNetz.Caption">
        <source>Inifile nicht schreiben</source>
        <translation>Do not write the ini file</translation>
    </message>
    <message id="Einstel.CBPP.Caption">
        <source>Luftdruck</source>
        <translation>Air pressure</translation>
    </message>
    <message id="Einstel.CBProxy.Caption">
        <source>Proxy benutzen</source>
        <translation>Use proxy</translation>
    </message>
    <message id="Einstel.CBRain.Caption">
        <source>Niederschl./Seeg.</source>
        <translation>Precip./sea state</translation>
    </message>
    <message id="Einstel.CBRaster_H.Caption">
        <source>horizontal</source>
        <translation>horizontal</translation>
    </message>
    <message id="Einstel.CBRaster_v.Caption">
        <source>vertikal</source>
        <translation>vertical</translation>
    </message>
    <message id="Einstel.CBSat.Caption">
        <source>Satellitenbild</source>
        <translation>Satellite picture</translation>
    </message>
    <message id="Einstel.CBTT.Caption">
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message id="Einstel.CBTestLog.Caption">
        <source>Protokoll der Proxy-Übertragung (ProxyFtp.log)</source>
        <translation>Log of the proxy transfer (ProxyFtp.log)</translation>
    </message>
    <message id="Einstel.CBanalyse.Caption">
        <source>Analyse</source>
        <translation>Analysis</translation>
    </message>
    <message id="Einstel.CBbmp.Caption">
        <source>Karten</source>
        <translation>Charts</translation>
    </message>
    <message id="Einstel.CBjpg.Caption">
        <source>Satellitenbild</source>
        <translation>Satellite picture</translation>
    </message>
    <message id="Einstel.CBmap.Caption">
        <source>hoch aufgelöst</source>
        <translation>high resolution</translation>
    </message>
    <message id="Einstel.Cbao.Caption">
        <source>Meldungen</source>
        <translation>Observations</translation>
    </message>
    <message id="Einstel.CbmitMotor.Caption">
        <source>mit Motor ab</source>
        <translation>engine below</translation>
    </message>
    <message id="Einstel.Cbvh.Caption">
        <source>Vorhersagen</source>
        <translation>Forecasts</translation>
    </message>
    <message id="Einstel.Cbxx.Caption">
        <source>Berichte</source>
        <translation>Reports</translation>
    </message>
    <message id="Einstel.DialUpChoice.Caption">
        <source>DFÜ Eintrag</source>
        <translation>Dial-up entry</translation>
    </message>
    <message id="Einstel.FEinstel.Caption">
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message id="Einstel.GBAbfolge.Caption">
        <source>Abfolge</source>
        <translation>Sequence</translation>
    </message>
    <message id="Einstel.GBBackup.Caption">
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message id="Einstel.GBFont.Caption">
        <source>Druckerschrift</source>
        <translation>Printer font</translation>
    </message>
    <message id="Einstel.GBGPS.Caption">
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message id="Einstel.GBKueste.Caption">
        <source>Küste</source>
        <translation>Coastline</translation>
    </message>
    <message id="Einstel.GBLoeschen.Caption">
        <source>Alte Dateien löschen</source>
        <translation>Delete old files</translation>
    </message>
    <message id="Einstel.GBPlot.Caption">
        <source>Diagramme</source>
        <translation>Diagrams</translation>
    </message>
    <message id="Einstel.GBRainStyle.Caption">
        <source>Niederschlagsflächen</source>
        <translation>Precipitation areas</translation>
    </message>
    <message id="Einstel.GBRaster.Caption">
        <source>Gitternetz</source>
        <translation>Grid lines</translation>
    </message>
    <message id="Einstel.GBSchiff.Caption">
        <source>Schiff</source>
        <translation>Vessel</translation>
    </message>
    <message id="Einstel.GBWarnung.Caption">
        <source>Warnungen</source>
        <translation>Warnings</translation>
    </message>
    <message id="Einstel.GBWind.Caption">
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message id="Einstel.LBildIntervall.Caption">
        <source>Bilder (1/10 s)</source>
        <translation>Pictures (1/10 s)</translation>
    </message>
    <message id="Einstel.LFFwarn.Caption">
        <source>kt in Böen</source>
        <translation>kt in gusts</translation>
    </message>
    <message id="Einstel.LFTPName.Caption">
        <source>Kundenname (FTP)</source>
        <translation>Customer login (FTP)</translation>
    </message>
    <message id="Einstel.LFTPPW.Caption">
        <source>Passwort (FTP)</source>
        <translation>Password (FTP)</translation>
    </message>
    <message id="Einstel.LGPSD.Caption">
        <source>Rechner, Port</source>
        <translation>Host, port</translation>
    </message>
    <message id="Einstel.LGPSDevice.Caption">
        <source>oder Gerät</source>
        <translation>or device</translation>
    </message>
    <message id="Einstel.LGPSPort.Caption">
        <source>Com</source>
        <translation>Com</translation>
    </message>
    <message id="Einstel.LGruppenname.Caption">
        <source>Gruppenname</source>
        <translation>Group name</translation>
    </message>
    <message id="Einstel.LGruppenpw.Caption">
        <source>Gruppenpasswort</source>
        <translation>Group password</translation>
    </message>
    <message id="Einstel.LKartenIntervall.Caption">
        <source>Karten (min:sek)</source>
        <translation>Charts (min:sec)</translation>
    </message>
    <message id="Einstel.LKartenName.Caption">
        <source>Name der Extrakarte</source>
        <translation>Name of the extra chart</translation>
    </message>
    <message id="Einstel.LLaenge.Caption">
        <source>Länge (ft)</source>
        <translation>Length (ft)</translation>
    </message>
    <message id="Einstel.LLoginName.Caption">
        <source>Kundenkennung</source>
        <translation>Customer name</translation>
    </message>
    <message id="Einstel.LName.Caption">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="Einstel.LOvcLB.Caption">
        <source>Stationen (Doppelklick löscht)</source>
        <translation>Stations (double click deletes)</translation>
    </message>
    <message id="Einstel.LSpeed.Caption">
        <source>speed [kt]</source>
        <translation>speed [kt]</translation>
    </message>
    <message id="Einstel.LTage.Caption">
        <source>Tage</source>
        <translation>days</translation>
    </message>
    <message id="Einstel.LTelefon.Caption">
        <source>Telefon (DFÜ)</source>
        <translation>Phone (dial-up)</translation>
    </message>
    <message id="Einstel.Label11.Caption">
        <source>Pfeil ohne ...</source>
        <translation>Arrow without ...</translation>
    </message>
    <message id="Einstel.Label12.Caption">
        <source>... mit Stationskreis</source>
        <translation>... with station circle</translation>
    </message>
    <message id="Einstel.Label13.Caption">
        <source>Linien, ein Bild</source>
        <translation>Lines, one picture</translation>
    </message>
    <message id="Einstel.Label14.Caption">
        <source>... DD,FF getrennt</source>
        <translation>... DD,FF separate</translation>
    </message>
    <message id="Einstel.Lbakpath.Caption">
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message id="Einstel.Linpath.Caption">
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message id="Einstel.Lkt.Caption">
        <source>kt</source>
        <translation>kt</translation>
    </message>
    <message id="Einstel.LockHint.Caption">
        <source>Zum Ändern freigeben</source>
        <translation>Unlock to change</translation>
    </message>
    <message id="Einstel.Lprgpath.Caption">
        <source>Programm</source>
        <translation>Program</translation>
    </message>
    <message id="Einstel.Lproxypass.Caption">
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message id="Einstel.Lproxyport.Caption">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="Einstel.Lproxyserver.Caption">
        <source>Proxy Server</source>
        <translation>Proxy server</translation>
    </message>
    <message id="Einstel.Lproxyuser.Caption">
        <source>User</source>
        <translation>User</translation>
    </message>
    <message id="Einstel.Lwavewarn.Caption">
        <source>m Wellenhöhe</source>
        <translation>m wave height</translation>
    </message>
    <message id="Einstel.Page0.Caption">
        <source>&amp;Server</source>
        <translation>&amp;Server</translation>
    </message>
    <message id="Einstel.Page3.Caption">
        <source>&amp;Proxy/ GPS</source>
        <translation>&amp;Proxy/ GPS</translation>
    </message>
    <message id="Einstel.Page3Tolvek.Caption">
        <source>Proxy Server</source>
        <translation>Proxy server</translation>
    </message>
    <message id="Einstel.Page5.Caption">
        <source>&amp;Erweitert</source>
        <translation>&amp;Advanced</translation>
    </message>
    <message id="Einstel.Pencolor0.Caption">
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message id="Einstel.Pencolor1.Caption">
        <source>grün</source>
        <translation>green</translation>
    </message>
    <message id="Einstel.Pencolor2.Caption">
        <source>blau</source>
        <translation>blue</translation>
    </message>
    <message id="Einstel.Pencolor3.Caption">
        <source>braun</source>
        <translation>brown</translation>
    </message>
    <message id="Einstel.Pencolor4.Caption">
        <source>rot</source>
        <translation>red</translation>
    </message>
    <message id="Einstel.RBGpsSerial.Caption">
        <source>GPS-Empfänger</source>
        <translation>GPS receiver</translation>
    </message>
    <message id="Einstel.RBGpsd.Caption">
        <source>gpsd</source>
        <translation>gpsd</translation>
    </message>
    <message id="Einstel.RBManu.Caption">
        <source>manuell download</source>
        <translation>manual download</translation>
    </message>
    <message id="Einstel.RBMotor.Caption">
        <source>Motorjacht</source>
        <translation>Motor yacht</translation>
    </message>
    <message id="Einstel.RBsegel.Caption">
        <source>Segeljacht</source>
        <translation>Sailing yacht</translation>
    </message>
    <message id="Einstel.RBvoll.Caption">
        <source>automatisch</source>
        <translation>automatic</translation>
    </message>
    <message id="Einstel.RGLegende.Caption">
        <source>Datum</source>
        <translation>Date position</translation>
    </message>
    <message id="Einstel.RGLegende0.Caption">
        <source>Oben rechts</source>
        <translation>Top right</translation>
    </message>
    <message id="Einstel.RGLegende1.Caption">
        <source>oben links</source>
        <translation>top left</translation>
    </message>
    <message id="Einstel.RGLegende2.Caption">
        <source>unten rechts</source>
        <translation>bottom right</translation>
    </message>
    <message id="Einstel.RGLegende3.Caption">
        <source>unten links</source>
        <translation>bottom left</translation>
    </message>
    <message id="Einstel.RGPosition.Caption">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="Einstel.RGPosition0.Caption">
        <source>Zehntel Grad</source>
        <translation>Tenths of a degree</translation>
    </message>
    <message id="Einstel.RGPosition1.Caption">
        <source>Grad Minuten</source>
        <translation>Degrees minutes</translation>
    </message>
    <message id="Einstel.RGProxy.Caption">
        <source>Proxy Protokol</source>
        <translation>Proxy protocol</translation>
    </message>
    <message id="Einstel.RGSprache.Caption">
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message id="Einstel.RGSprache0.Caption">
        <source>deutsch</source>
        <translation>German</translation>
    </message>
    <message id="Einstel.RGSprache1.Caption">
        <source>englisch</source>
        <translation>English</translation>
    </message>
    <message id="Einstel.RGUnits.Caption">
        <source>Windeinheit</source>
        <translation>Wind unit</translation>
    </message>
    <message id="Einstel.RGUnits0.Caption">
        <source>Knoten</source>
        <translation>knots</translation>
    </message>
    <message id="Einstel.RGUnits1.Caption">
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message id="Einstel.RGUnits2.Caption">
        <source>Bft</source>
        <translation>Bft</translation>
    </message>
    <message id="Einstel.RGVerbindung.Caption">
        <source> Art der Verbindung </source>
        <translation> Kind of connection </translation>
    </message>
    <message id="Einstel.RGVerbindung0.Caption">
        <source>Provider/ WWW(DFÜ)</source>
        <translation>Provider/ WWW (dial-up)</translation>
    </message>
    <message id="Einstel.RGVerbindung1.Caption">
        <source>Provider/WWW(LAN/DSL)</source>
        <translation>Provider/WWW(LAN/DSL)</translation>
    </message>
    <message id="Einstel.RGVerbindung2.Caption">
        <source>DFÜ</source>
        <translation>Dial-up</translation>
    </message>
    <message id="Einstel.RGVerbindung3.Caption">
        <source>Wahl der DFÜ</source>
        <translation>Choose dial-up</translation>
    </message>
    <message id="Einstel.STR1">
        <source>Allgemeines</source>
        <translation>general</translation>
    </message>
    <message id="Einstel.STR2">
        <source>Plot/Druck Optionen</source>
        <translation>plot/print options</translation>
    </message>
    <message id="Einstel.STR20">
        <source>Ungültiger Wert im Feld „%1“. Bitte korrigieren Sie ihn; es wurde noch nichts übernommen.</source>
        <translation>Invalid value in the field "%1". Please correct it; nothing has been taken over yet.</translation>
    </message>
    <message id="Einstel.STR21">
        <source>Die Konfigurationsdatei konnte nicht geschrieben werden:</source>
        <translation>The configuration file could not be written:</translation>
    </message>
    <message id="Einstel.STR22">
        <source>„Com n“ steht hier für das n-te serielle Gerät (erst USB, dann ACM, dann eingebaute). Gewählt: %1</source>
        <translation>"Com n" stands for the n-th serial device here (USB first, then ACM, then built-in ones). Chosen: %1</translation>
    </message>
    <message id="Einstel.STR4">
        <source>Verbindung über: </source>
        <translation>connection via: </translation>
    </message>
    <message id="Einstel.STR5">
        <source>Maximal 4 Plots pro Seite möglich!</source>
        <translation>Only 4 graphs on a page allowed</translation>
    </message>
    <message id="Einstel.STR6">
        <source>Kein DFÜ Eintrag gefunden! Installieren Sie ein Gerät für die  Verbindung (Modem, ISDN etc.)</source>
        <translation>No DUN found! Install a connecting device (modem,  ISDN etc) </translation>
    </message>
    <message id="Einstel.STR7">
        <source>Passive Mode kann bei Firewalls benötigt werden, wirklich ändern?</source>
        <translation>Passive mode might be needed by firewalls, do you want change?</translation>
    </message>
    <message id="Einstel.STR8">
        <source>Schiffs info</source>
        <translation>ships info</translation>
    </message>
    <message id="Einstel.STR9">
        <source>Proxy: User und/oder Passwort fehlen!</source>
        <translation>Proxy: User and/or password are missing. </translation>
    </message>
    <message id="Ferries.ALabel.Caption">
        <source>1ter Hafen</source>
        <translation>1st port</translation>
    </message>
    <message id="Ferries.Ankunftzeit.Caption">
        <source> Ankunftzeit </source>
        <translation> Arrival time </translation>
    </message>
    <message id="Ferries.BLabel.Caption">
        <source>2ter Hafen</source>
        <translation>2nd port</translation>
    </message>
    <message id="Ferries.CBWrite.Caption">
        <source>Schreibschutz</source>
        <translation>Write protection</translation>
    </message>
    <message id="Ferries.Drucken.Caption">
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message id="Ferries.Erster.Caption">
        <source>Erster</source>
        <translation>First</translation>
    </message>
    <message id="Ferries.Fahrplan.Caption">
        <source>Fahrplan</source>
        <translation>Timetable</translation>
    </message>
    <message id="Ferries.Fahrtrichtung.Caption">
        <source>Fahrtrichtung</source>
        <translation>Direction</translation>
    </message>
    <message id="Ferries.Ferries.Caption">
        <source>Fähren</source>
        <translation>Ferries</translation>
    </message>
    <message id="Ferries.Lankunft.Caption">
        <source>Ankunft</source>
        <translation>Arrival</translation>
    </message>
    <message id="Ferries.Ldow1.Caption">
        <source>Sonntag</source>
        <translation>Sunday</translation>
    </message>
    <message id="Ferries.Ldow2.Caption">
        <source>Montag</source>
        <translation>Monday</translation>
    </message>
    <message id="Ferries.Ldow3.Caption">
        <source>Dienstag</source>
        <translation>Tuesday</translation>
    </message>
    <message id="Ferries.Ldow4.Caption">
        <source>Mittwoch</source>
        <translation>Wednesday</translation>
    </message>
    <message id="Ferries.Ldow5.Caption">
        <source>Donnerstag</source>
        <translation>Thursday</translation>
    </message>
    <message id="Ferries.Ldow6.Caption">
        <source>Freitag</source>
        <translation>Friday</translation>
    </message>
    <message id="Ferries.Ldow7.Caption">
        <source>Samstag</source>
        <translation>Saturday</translation>
    </message>
    <message id="Ferries.Letzter.Caption">
        <source>Letzter</source>
        <translation>Last</translation>
    </message>
    <message id="Ferries.Loeschen.Caption">
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message id="Ferries.Neu.Caption">
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message id="Ferries.Rueckgaengig.Caption">
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message id="Ferries.STR1">
        <source>Fahrplan</source>
        <translation>time table</translation>
    </message>
    <message id="Ferries.STR10">
        <source>Warnhinweise für das Schiff</source>
        <translation>Warnings for the ship</translation>
    </message>
    <message id="Ferries.STR11">
        <source>Trend für die nächsten Tage</source>
        <translation>Trend for the next days</translation>
    </message>
    <message id="Ferries.STR12">
        <source>Nautische Warnhinweise</source>
        <translation>Nautical Information</translation>
    </message>
    <message id="Ferries.STR13">
        <source>Eingabe/editieren eines Schiffes</source>
        <translation>Enter/edit of ship data</translation>
    </message>
    <message id="Ferries.STR14">
        <source>Eingabe/editieren einer Strecke</source>
        <translation>Enter/edit of a route</translation>
    </message>
    <message id="Ferries.STR16">
        <source>Keine nautische Kurzinformation vorhanden</source>
        <translation>No nautical summary available</translation>
    </message>
    <message id="Ferries.STR17">
        <source>Abfahrtzeit verkehrt, bitte korrigieren!</source>
        <translation>Incorrect time entry, please enter correct value</translation>
    </message>
    <message id="Ferries.STR18">
        <source>Wollen Sie den Datensatz wirklich löschen?</source>
        <translation>Delete this data set?</translation>
    </message>
    <message id="Ferries.STR19">
        <source>Achtung, der Strecke sind Schiffe zugeordnet!</source>
        <translation>Ships are attributed to this route!</translation>
    </message>
    <message id="Ferries.STR2">
        <source>Hinweis</source>
        <translation>hints</translation>
    </message>
    <message id="Ferries.STR20">
        <source>Legen Sie zunächst eine Strecke an.</source>
        <translation>Create a route first.</translation>
    </message>
    <message id="Ferries.STR21">
        <source>Die Datenbank ist schreibgeschützt!</source>
        <translation>Database is write protected!</translation>
    </message>
    <message id="Ferries.STR22">
        <source>Termin ausserhalb Vorhersagezeitraums. Daten aktualisieren oder Termin korrigieren!</source>
        <translation>Data are outdated, download new ones, or change date.</translation>
    </message>
    <message id="Ferries.STR23">
        <source>Zu wenig Termine, evtl. Daten aktualisieren!</source>
        <translation>Not enough dates left, download new ones.</translation>
    </message>
    <message id="Ferries.STR24">
        <source>Ankunftzeit vor Abfahrt!</source>
        <translation>Wrong arrival time!</translation>
    </message>
    <message id="Ferries.STR25">
        <source>Termin liegt vor dem Beginn der Vorhersagen, Termin wurde geändert !</source>
        <translation>Date is before forecast time, value changed!</translation>
    </message>
    <message id="Ferries.STR26">
        <source>erstellt am: </source>
        <translation>created: </translation>
    </message>
    <message id="Ferries.STR27">
        <source>Datenbasis vom:</source>
        <translation>Data of:</translation>
    </message>
    <message id="Ferries.STR28">
        <source>keine Vorhersage näher als 200 km (nächste %1 sm)</source>
        <translation>no forecast within 200 km (nearest %1 nm)</translation>
    </message>
    <message id="Ferries.STR29">
        <source>Die Geschwindigkeit der Fähre muss größer als 0 kn sein.</source>
        <translation>The ferry's speed must be above 0 kt.</translation>
    </message>
    <message id="Ferries.STR3">
        <source>Eingabe/Änderung</source>
        <translation>edit/change</translation>
    </message>
    <message id="Ferries.STR30">
        <source>Wegpunkt %1: Breite und Länge müssen Zahlen sein (Breite -90…90, Länge -180…180).</source>
        <translation>Waypoint %1: latitude and longitude must be numbers (latitude -90…90, longitude -180…180).</translation>
    </message>
    <message id="Ferries.STR31">
        <source>Eine Strecke braucht einen Namen und mindestens zwei Punkte.</source>
        <translation>A route needs a name and at least two points.</translation>
    </message>
    <message id="Ferries.STR32">
        <source>Der Drucker ist belegt oder nicht bereit.</source>
        <translation>The printer is busy or not ready.</translation>
    </message>
    <message id="Ferries.STR4">
        <source>Warnungen</source>
        <translation>warnings</translation>
    </message>
    <message id="Ferries.STR5">
        <source>Trend</source>
        <translation>trend</translation>
    </message>
    <message id="Ferries.STR6">
        <source>NavText</source>
        <translation>navtext</translation>
    </message>
    <message id="Ferries.STR7">
        <source>Schiffe</source>
        <translation>ships</translation>
    </message>
    <message id="Ferries.STR8">
        <source>Strecken</source>
        <translation>routes</translation>
    </message>
    <message id="Ferries.Schliessen.Caption">
        <source>Zurück</source>
        <translation>Return</translation>
    </message>
    <message id="Ferries.Speichern.Caption">
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message id="Ferries.Vorschau.Caption">
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message id="Ferries.Vorwaerts.Caption">
        <source>Vorwärts</source>
        <translation>Next</translation>
    </message>
    <message id="Ferries.Zurueck.Caption">
        <source>Zurück</source>
        <translation>Prior</translation>
    </message>
    <message id="Ferries.sichern.Caption">
        <source>sichern</source>
        <translation>save</translation>
    </message>
    <message id="Karte.Abfahrten.Caption">
        <source>Abfahrten vergleichen…</source>
        <translation>Compare departures…</translation>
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
    <message id="Karte.Enroute.Caption">
        <source>Enroute</source>
        <translation>Enroute</translation>
    </message>
    <message id="Karte.Export.Caption">
        <source>Export</source>
        <translation>Export</translation>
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
    <message id="Karte.GpxExport.Caption">
        <source>Route exportieren…</source>
        <translation>Export route…</translation>
    </message>
    <message id="Karte.GpxImport.Caption">
        <source>Route importieren…</source>
        <translation>Import route…</translation>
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
    <message id="Karte.Laden.Caption">
        <source>Laden</source>
        <translation>Load</translation>
    </message>
    <message id="Karte.Lastbtn.Hint">
        <source>letzter Termin</source>
        <translation>last time</translation>
    </message>
    <message id="Karte.Linien.Caption">
        <source>Linien</source>
        <translation>Lines</translation>
    </message>
    <message id="Karte.Loeschen.Caption">
        <source>Löschen</source>
        <translation>Delete</translation>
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
    <message id="Karte.Reg4B1.Caption">
        <source>Ostsee, Vorhersage bis Mitternacht</source>
        <translation>baltic, forecast until midnight</translation>
    </message>
    <message id="Karte.Reg4B2.Caption">
        <source>          bis morgen Mittag</source>
        <translation>         until tomorrow noon</translation>
    </message>
    <message id="Karte.Reg4N1.Caption">
        <source>Nordsee, Vorhersage bis Mitternacht</source>
        <translation>north sea, forecast until midnight</translation>
    </message>
    <message id="Karte.Reg4N2.Caption">
        <source>              bis morgen Mittag</source>
        <translation>             until tomorrow noon</translation>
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
    <message id="Karte.STR32">
        <source>Strecke bereits vorhanden, ersetzten?</source>
        <translation>Route exists, replace it?</translation>
    </message>
    <message id="Karte.STR33">
        <source>Strecken Info</source>
        <translation>Route Info</translation>
    </message>
    <message id="Karte.STR34">
        <source>Startpunkt</source>
        <translation>Start point</translation>
    </message>
    <message id="Karte.STR35">
        <source>Endpunkt</source>
        <translation>End point</translation>
    </message>
    <message id="Karte.STR36">
        <source>Name der Strecke</source>
        <translation>Name of the route</translation>
    </message>
    <message id="Karte.STR37">
        <source> wirklich löschen?</source>
        <translation> You want delete?</translation>
    </message>
    <message id="Karte.STR38">
        <source>Strecke ausserhalb des Datengebietes!</source>
        <translation>Route outside data area!</translation>
    </message>
    <message id="Karte.STR39">
        <source>Wegpunkte gesichert unter:</source>
        <translation>Waypoints saved: </translation>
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
    <message id="Karte.STR43">
        <source>Dünung</source>
        <translation>Swell</translation>
    </message>
    <message id="Karte.STR44">
        <source>Strom</source>
        <translation>Current</translation>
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
    <message id="Karte.Sichern.Caption">
        <source>Sichern</source>
        <translation>Save</translation>
    </message>
    <message id="Karte.Sichtweite1.Caption">
        <source>Sichtweite</source>
        <translation>Visibility</translation>
    </message>
    <message id="Karte.Stationen.Caption">
        <source>Stationen </source>
        <translation>Stations </translation>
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
    <message id="Karte.neu.Caption">
        <source>neu</source>
        <translation>new</translation>
    </message>
    <message id="Karte.nichtanzeigen.Caption">
        <source>nicht anzeigen</source>
        <translation>clear layers</translation>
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
    <message id="Pics.FPics.Caption">
        <source>Karten und Satellitenbilder</source>
        <translation>maps and satellite images</translation>
    </message>
    <message id="Pics.STR1">
        <source>Bodenanalyse</source>
        <translation>surface analysis</translation>
    </message>
    <message id="Pics.STR10">
        <source>Wetterkarten /Eiskarte</source>
        <translation>weather maps /ice map</translation>
    </message>
    <message id="Pics.STR11">
        <source>Das Bild %1 ist beschädigt oder leer und kann nicht gezeigt werden.</source>
        <translation>The picture %1 is damaged or empty and cannot be shown.</translation>
    </message>
    <message id="Pics.STR2">
        <source>Vorhersage 1ter Tag</source>
        <translation>prog chart 1st day</translation>
    </message>
    <message id="Pics.STR3">
        <source>Vorhersage 2ter Tag</source>
        <translation>prog chart 2nd day</translation>
    </message>
    <message id="Pics.STR4">
        <source>Vorhersage 3ter Tag</source>
        <translation>prog chart 3rd day</translation>
    </message>
    <message id="Pics.STR5">
        <source>Satellitenbild</source>
        <translation>satellite image</translation>
    </message>
    <message id="Pics.STR6">
        <source>Satellitenfilm</source>
        <translation>satellite film</translation>
    </message>
    <message id="Pics.STR7">
        <source> zur Zeit nicht vorhanden</source>
        <translation> not available at the moment</translation>
    </message>
    <message id="Pics.STR8">
        <source>Eis-/Hurrikankarte</source>
        <translation>Ice /hurrican chart</translation>
    </message>
    <message id="Pics.STR9">
        <source>Wetterkarten</source>
        <translation>weather maps</translation>
    </message>
    <message id="Pics.TBFilm.Hint">
        <source>Animation</source>
        <translation>animation</translation>
    </message>
    <message id="Pics.TBHelp.Hint">
        <source>Hilfe</source>
        <translation>help</translation>
    </message>
    <message id="Pics.TBNext.Hint">
        <source>Einzelbild</source>
        <translation>single image</translation>
    </message>
    <message id="Pics.TBPrint.Hint">
        <source>Drucken</source>
        <translation>print</translation>
    </message>
    <message id="Pics.TBReturn.Hint">
        <source>zurück</source>
        <translation>back</translation>
    </message>
    <message id="Pics.TBSize.Hint">
        <source>ändert Größe</source>
        <translation>change size</translation>
    </message>
    <message id="Pics.TBStop.Hint">
        <source>Animation anhalten</source>
        <translation>stop animation</translation>
    </message>
    <message id="Pkttxt.STR1">
        <source>V o r h e r s a g e  vom</source>
        <translation>F o r e c a s t of</translation>
    </message>
    <message id="Pkttxt.STR11">
        <source>Richt. kn Luft/Wasser  druck            der letzten 6 Std.</source>
        <translation>dir.  kt air/sea surf.   pressure         past 6 hours</translation>
    </message>
    <message id="Pkttxt.STR12">
        <source>Richt. m/s Luft/Wasser  druck            der letzten 6 Std.</source>
        <translation>dir.  m/s air/sea surf.   pressure         past 6 hours</translation>
    </message>
    <message id="Pkttxt.STR13">
        <source>Nur die ersten sechs Stationen der Liste können zum Drucken markiert werden.</source>
        <translation>Only the first six stations of the list can be marked for printing.</translation>
    </message>
    <message id="Pkttxt.STR14">
        <source>Der Drucker ist belegt oder nicht bereit.</source>
        <translation>The printer is busy or not ready.</translation>
    </message>
    <message id="Pkttxt.STR2">
        <source>M e l d u n g  vom</source>
        <translation>O b s e  r v a t i o n  of</translation>
    </message>
    <message id="Pkttxt.STR3">
        <source>Datum   Zeit     Wind    Temperatur  Luft  Bedeckung   Wetterverlauf &amp; Böen </source>
        <translation>date  time   wind    temperature  air  cloud coverage    weather &amp; gusts </translation>
    </message>
    <message id="Pkttxt.STR4">
        <source>Richt. Bft Luft/Wasser  druck            der letzten 6 Std.</source>
        <translation>dir.  bft air/sea surf.   pressure         past 6 hours</translation>
    </message>
    <message id="Pkttxt.STR5">
        <source>                     S E E G A N G</source>
        <translation>                    W A V E S</translation>
    </message>
    <message id="Pkttxt.STR6">
        <source>Datum   Zeit    Windsee          Dünung        Gesamt</source>
        <translation>date  time    wind waves         swell         total</translation>
    </message>
    <message id="Pkttxt.STR7">
        <source>             Richt. Höhe  Per.  Richt. Höhe Per   höhe </source>
        <translation>          dir.  height  per.  dir.  height  per.  height</translation>
    </message>
    <message id="Pkttxt.STR8">
        <source> mehr Stationen drucken: Taste ALT und auswählen</source>
        <translation> press ALT and select stations, to print more than one</translation>
    </message>
    <message id="Pkttxt.STR9">
        <source>Aktuelle Daten für ausgewählte Stationen</source>
        <translation>Actuals for selected stations</translation>
    </message>
    <message id="Pkttxt.ToolButton1.Hint">
        <source>Hilfe</source>
        <translation>help</translation>
    </message>
    <message id="Pkttxt.ToolButton2.Hint">
        <source>Drucken</source>
        <translation>print</translation>
    </message>
    <message id="Pkttxt.ToolButton3.Hint">
        <source>zurück</source>
        <translation>return</translation>
    </message>
    <message id="Pkttxt.ToolButton4.Hint">
        <source>Grafik</source>
        <translation>graphics</translation>
    </message>
    <message id="Pkttxt.frmpkttxt.Caption">
        <source>Textvorhersagen für ausgewählte Stationen</source>
        <translation>forecast as text for selected stations </translation>
    </message>
    <message id="RegOst.LBGebiete.Item0">
        <source>Lübecker Bucht</source>
        <translation>Lübeck bay</translation>
    </message>
    <message id="RegOst.LBGebiete.Item1">
        <source>Kieler Bucht</source>
        <translation>Kiel bay</translation>
    </message>
    <message id="RegOst.LBGebiete.Item2">
        <source>Südwestl. Ostsee</source>
        <translation>Southwesterly Baltic</translation>
    </message>
    <message id="RegOst.LBGebiete.Item3">
        <source>Rügen Bornholm</source>
        <translation>Rügen Bornholm</translation>
    </message>
    <message id="RegOst.LBGebiete.Item4">
        <source>Rund Skagen</source>
        <translation>Around Jütland</translation>
    </message>
    <message id="RegOst.LBGebiete.Item5">
        <source>Rund Fünen</source>
        <translation>Around Fünen</translation>
    </message>
    <message id="RegOst.LBGebiete.Item6">
        <source>Kattegatt</source>
        <translation>Kattegatt</translation>
    </message>
    <message id="RegOst.LBGebiete.Item7">
        <source>Marvindo 1</source>
        <translation>Marvindo 1</translation>
    </message>
    <message id="RegOst.LBGebiete.Item8">
        <source>Marvindo 2</source>
        <translation>Marvindo 2</translation>
    </message>
    <message id="RegOst.RegOst.Caption">
        <source>Marvindo Gebiete Ost</source>
        <translation>Marvindo Regions East</translation>
    </message>
    <message id="RegOstS.LBGebiete.Item0">
        <source>Marvindo 12</source>
        <translation>Marvindo 12</translation>
    </message>
    <message id="RegOstS.LBGebiete.Item1">
        <source>Adria Nord</source>
        <translation>Northern Adriatic</translation>
    </message>
    <message id="RegOstS.LBGebiete.Item2">
        <source>Adria Süd</source>
        <translation>Southern Adriatic</translation>
    </message>
    <message id="RegOstS.LBGebiete.Item3">
        <source>Adria West</source>
        <translation>Western Adriatic</translation>
    </message>
    <message id="RegOstS.LBGebiete.Item4">
        <source>Marvindo 14</source>
        <translation>Marvindo 14</translation>
    </message>
    <message id="RegOstS.LBGebiete.Item5">
        <source>Marvindo 15</source>
        <translation>Marvindo 15</translation>
    </message>
    <message id="RegOstS.LBGebiete.Item6">
        <source>Marvindo 16</source>
        <translation>Marvindo 16</translation>
    </message>
    <message id="RegOstS.LBGebiete.Item7">
        <source>Marvindo 17</source>
        <translation>Marvindo 17</translation>
    </message>
    <message id="RegOstS.LBGebiete.Item8">
        <source>Marvindo 18</source>
        <translation>Marvindo 18</translation>
    </message>
    <message id="RegOstS.RegOstS.Caption">
        <source>Marvindo Gebiete Ost Südeuropa</source>
        <translation>Marvindo Regions East Southern Europe</translation>
    </message>
    <message id="RegWest.LBGebiete.Item0">
        <source>Marvindo 3</source>
        <translation>Marvindo 3</translation>
    </message>
    <message id="RegWest.LBGebiete.Item1">
        <source>Marvindo 4</source>
        <translation>Marvindo 4</translation>
    </message>
    <message id="RegWest.LBGebiete.Item2">
        <source>Marvindo 5</source>
        <translation>Marvindo 5</translation>
    </message>
    <message id="RegWest.LBGebiete.Item3">
        <source>Marvindo 6</source>
        <translation>Marvindo 6</translation>
    </message>
    <message id="RegWest.LBGebiete.Item4">
        <source>IJsselmeer</source>
        <translation>IJsselmeer</translation>
    </message>
    <message id="RegWest.LBGebiete.Item5">
        <source>Westfriesische Inseln</source>
        <translation>West Frisian Islands</translation>
    </message>
    <message id="RegWest.LBGebiete.Item6">
        <source>Deutsche Bucht</source>
        <translation>German Bight</translation>
    </message>
    <message id="RegWest.LBGebiete.Item7">
        <source>Westl Jütland</source>
        <translation>Western Jutland</translation>
    </message>
    <message id="RegWest.LBGebiete.Item8">
        <source>Marvindo 7</source>
        <translation>Marvindo 7</translation>
    </message>
    <message id="RegWest.RegWest.Caption">
        <source>Marvindo Gebiete West</source>
        <translation>Marvindo Regions West</translation>
    </message>
    <message id="RegWestS.LBGebiete.Item0">
        <source>Marvindo 8</source>
        <translation>Marvindo 8</translation>
    </message>
    <message id="RegWestS.LBGebiete.Item1">
        <source>Marvindo 9</source>
        <translation>Marvindo 9</translation>
    </message>
    <message id="RegWestS.LBGebiete.Item2">
        <source>Balearen</source>
        <translation>Balearic Islands</translation>
    </message>
    <message id="RegWestS.LBGebiete.Item3">
        <source>Cote d'Azur</source>
        <translation>Cote d'Azur</translation>
    </message>
    <message id="RegWestS.LBGebiete.Item4">
        <source>Corse</source>
        <translation>Corsica</translation>
    </message>
    <message id="RegWestS.LBGebiete.Item5">
        <source>Sardinien</source>
        <translation>Sardinia</translation>
    </message>
    <message id="RegWestS.LBGebiete.Item6">
        <source>Tyrrhenisches Meer</source>
        <translation>Tyrrhenian Sea</translation>
    </message>
    <message id="RegWestS.LBGebiete.Item7">
        <source>Elba </source>
        <translation>Elba </translation>
    </message>
    <message id="RegWestS.LBGebiete.Item8">
        <source>Marvindo 11</source>
        <translation>Marvindo 11</translation>
    </message>
    <message id="RegWestS.RegWestS.Caption">
        <source>Marvindo Gebiete West Südeuropa</source>
        <translation>Marvindo Regions West Southern Europe</translation>
    </message>
    <message id="RegionalOst.LBGebiete.Item0">
        <source>OstseeWestteil</source>
        <translation>Baltic Sea west part</translation>
    </message>
    <message id="RegionalOst.LBGebiete.Item1">
        <source>OstseeNordostteil</source>
        <translation>Baltic Sea northeast part</translation>
    </message>
    <message id="RegionalOst.LBGebiete.Item2">
        <source>Lindsor 1</source>
        <translation>Lindsor 1</translation>
    </message>
    <message id="RegionalOst.LBGebiete.Item3">
        <source>Skagerak</source>
        <translation>Skagerrak</translation>
    </message>
    <message id="RegionalOst.LBGebiete.Item4">
        <source>Kattegatt</source>
        <translation>Kattegat</translation>
    </message>
    <message id="RegionalOst.LBGebiete.Item5">
        <source>Westliche Ostsee</source>
        <translation>Western Baltic</translation>
    </message>
    <message id="RegionalOst.LBGebiete.Item6">
        <source>Zentrale Ostsee</source>
        <translation>Central Baltic</translation>
    </message>
    <message id="RegionalOst.LBGebiete.Item7">
        <source>Nördliche Ostsee</source>
        <translation>Northern Baltic</translation>
    </message>
    <message id="RegionalOst.LBGebiete.Item8">
        <source>Bottn. Meerbusen</source>
        <translation>Gulf of Bothnia</translation>
    </message>
    <message id="RegionalOst.RegionalOst.Caption">
        <source>Gebiete Nordeuropa Ost</source>
        <translation>Regions Northern Europe East</translation>
    </message>
    <message id="RegionalOstS.LBGebiete.Item0">
        <source>Adria</source>
        <translation>Adriatic Sea</translation>
    </message>
    <message id="RegionalOstS.LBGebiete.Item1">
        <source>Ionisches Meer</source>
        <translation>Ionian Sea</translation>
    </message>
    <message id="RegionalOstS.LBGebiete.Item2">
        <source>Malta</source>
        <translation>Malta</translation>
    </message>
    <message id="RegionalOstS.LBGebiete.Item3">
        <source>Ägäis</source>
        <translation>Aegean Sea</translation>
    </message>
    <message id="RegionalOstS.LBGebiete.Item4">
        <source>Kreta</source>
        <translation>Crete</translation>
    </message>
    <message id="RegionalOstS.LBGebiete.Item5">
        <source>Golf von Antalya</source>
        <translation>Gulf of Antalya</translation>
    </message>
    <message id="RegionalOstS.LBGebiete.Item6">
        <source>Lindsor 7</source>
        <translation>Lindsor 7</translation>
    </message>
    <message id="RegionalOstS.LBGebiete.Item7">
        <source>Lindsor 8</source>
        <translation>Lindsor 8</translation>
    </message>
    <message id="RegionalOstS.LBGebiete.Item8">
        <source>Lindsor 9</source>
        <translation>Lindsor 9</translation>
    </message>
    <message id="RegionalOstS.RegionalOstS.Caption">
        <source>Gebiete Südeuropa Ost</source>
        <translation>Regions  Southern Europe East</translation>
    </message>
    <message id="RegionalWest.LBGebiete.Item0">
        <source>Keltische See</source>
        <translation>Celtic Sea</translation>
    </message>
    <message id="RegionalWest.LBGebiete.Item1">
        <source>Irland</source>
        <translation>Ireland</translation>
    </message>
    <message id="RegionalWest.LBGebiete.Item2">
        <source>Orkneys</source>
        <translation>Orkneys</translation>
    </message>
    <message id="RegionalWest.LBGebiete.Item3">
        <source>Westl Norwegen</source>
        <translation>Western Norway</translation>
    </message>
    <message id="RegionalWest.LBGebiete.Item4">
        <source>Mittl Nordsee</source>
        <translation>Central North Sea</translation>
    </message>
    <message id="RegionalWest.LBGebiete.Item5">
        <source>Engl Kanal</source>
        <translation>English Channel</translation>
    </message>
    <message id="RegionalWest.LBGebiete.Item6">
        <source>Lindsor 3</source>
        <translation>Lindsor 3</translation>
    </message>
    <message id="RegionalWest.LBGebiete.Item7">
        <source>Lindsor 4</source>
        <translation>Lindsor 4</translation>
    </message>
    <message id="RegionalWest.LBGebiete.Item8">
        <source>Lindsor 5</source>
        <translation>Lindsor 5</translation>
    </message>
    <message id="RegionalWest.RegionalWest.Caption">
        <source>Gebiete Nordeuropa West</source>
        <translation>Regions Northern Europe West</translation>
    </message>
    <message id="RegionalWestS.LBGebiete.Item0">
        <source>Biskaya</source>
        <translation>Bay of Biscay</translation>
    </message>
    <message id="RegionalWestS.LBGebiete.Item1">
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message id="RegionalWestS.LBGebiete.Item2">
        <source>Kanaren</source>
        <translation>Canary Islands</translation>
    </message>
    <message id="RegionalWestS.LBGebiete.Item3">
        <source>Alboran Meer</source>
        <translation>Alboran Sea</translation>
    </message>
    <message id="RegionalWestS.LBGebiete.Item4">
        <source>Balearen</source>
        <translation>Balearic Islands</translation>
    </message>
    <message id="RegionalWestS.LBGebiete.Item5">
        <source>Korsika</source>
        <translation>Corsica</translation>
    </message>
    <message id="RegionalWestS.LBGebiete.Item6">
        <source>Tyrrhenisches Meer</source>
        <translation>Tyrrhenian Sea</translation>
    </message>
    <message id="RegionalWestS.LBGebiete.Item7">
        <source>Malta</source>
        <translation>Malta</translation>
    </message>
    <message id="RegionalWestS.LBGebiete.Item8">
        <source>Lindsor  6</source>
        <translation>Lindsor  6</translation>
    </message>
    <message id="RegionalWestS.RegionalWestS.Caption">
        <source>Gebiete  Südeuropa West</source>
        <translation>Regions Southern Europe West</translation>
    </message>
    <message id="Regions.Label1.Caption">
        <source>Die tatsächliche Lage und Größe der Gebiete kann von den hier gezeigten abweichen!</source>
        <translation>The actual position and size of the region might be different.</translation>
    </message>
    <message id="Regions.Label1South.Caption">
        <source>Die tatsächliche Lage und Größe der Gebiete kann von den hier gezeigten Daten abweichen!</source>
        <translation>The actual position and size of the region might be different.</translation>
    </message>
    <message id="Regions.STR1">
        <source>Kein Gebiet gewählt</source>
        <translation>No region selected</translation>
    </message>
    <message id="Regions.TBSchliessen.Caption">
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
    <message id="Regions.TBSchliessen.Hint">
        <source>Übernimmt und beendet Auswahl</source>
        <translation>Close selection</translation>
    </message>
    <message id="RouteEdit.STR1">
        <source>Es sind noch keine Strecken gespeichert.</source>
        <translation>No routes have been stored yet.</translation>
    </message>
    <message id="RouteEdit.STR10">
        <source>Die Datei %1 ist zu groß für eine Route.</source>
        <translation>The file %1 is too large to be a route.</translation>
    </message>
    <message id="RouteEdit.STR11">
        <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>The file %1 cannot be written: %2</translation>
    </message>
    <message id="RouteEdit.STR12">
        <source>Route gesichert unter: %1</source>
        <translation>Route saved as: %1</translation>
    </message>
    <message id="RouteEdit.STR13">
        <source>GPX-Dateien (*.gpx);;Alle Dateien (*)</source>
        <translation>GPX files (*.gpx);;All files (*)</translation>
    </message>
    <message id="RouteEdit.STR14">
        <source>12 Wegpunkte: die Strecke ist vollständig.</source>
        <translation>12 waypoints: the route is complete.</translation>
    </message>
    <message id="RouteEdit.STR15">
        <source>Route importieren</source>
        <translation>Import route</translation>
    </message>
    <message id="RouteEdit.STR16">
        <source>Route exportieren</source>
        <translation>Export route</translation>
    </message>
    <message id="RouteEdit.STR2">
        <source>Die Strecken-Datenbank ist nicht verfügbar; Strecken können nicht geladen oder gesichert werden.</source>
        <translation>The route database is not available; routes cannot be loaded or saved.</translation>
    </message>
    <message id="RouteEdit.STR20">
        <source>unter Motor: unter Segeln weniger als %1 kn</source>
        <translation>under engine: less than %1 kt under sail</translation>
    </message>
    <message id="RouteEdit.STR21">
        <source>gegen den Wind: Windeinfallswinkel %1° (unter 40°)</source>
        <translation>beating: wind angle %1° (below 40°)</translation>
    </message>
    <message id="RouteEdit.STR22">
        <source>nach dem Ende der Vorhersage (letzter Termin %1)</source>
        <translation>beyond the forecast (last step %1)</translation>
    </message>
    <message id="RouteEdit.STR23">
        <source>keine Vorhersagestation in Reichweite (nächste %1 sm entfernt)</source>
        <translation>no forecast point within reach (nearest %1 nm away)</translation>
    </message>
    <message id="RouteEdit.STR24">
        <source>keine Vorhersagestation in Reichweite</source>
        <translation>no forecast point within reach</translation>
    </message>
    <message id="RouteEdit.STR25">
        <source>Wind an der Station fehlt</source>
        <translation>wind missing at the forecast point</translation>
    </message>
    <message id="RouteEdit.STR3">
        <source>Die Datei %1 kann nicht gelesen werden: %2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message id="RouteEdit.STR30">
        <source>Wegpunkt mit Wetter</source>
        <translation>waypoint with weather</translation>
    </message>
    <message id="RouteEdit.STR31">
        <source>ohne Wetter (keine Station, Wind fehlt)</source>
        <translation>no weather (no forecast point, wind missing)</translation>
    </message>
    <message id="RouteEdit.STR32">
        <source>nach dem Ende der Vorhersage</source>
        <translation>beyond the forecast</translation>
    </message>
    <message id="RouteEdit.STR33">
        <source>sm / kn unter Segeln</source>
        <translation>nm / kt under sail</translation>
    </message>
    <message id="RouteEdit.STR34">
        <source>unter Motor</source>
        <translation>under engine</translation>
    </message>
    <message id="RouteEdit.STR35">
        <source>Vorhersage für %1</source>
        <translation>forecast for %1</translation>
    </message>
    <message id="RouteEdit.STR36">
        <source>Abfahrten vergleichen</source>
        <translation>Compare departures</translation>
    </message>
    <message id="RouteEdit.STR37">
        <source>Abfahrt</source>
        <translation>Departure</translation>
    </message>
    <message id="RouteEdit.STR38">
        <source>Ankunft</source>
        <translation>Arrival</translation>
    </message>
    <message id="RouteEdit.STR39">
        <source>Dauer [h]</source>
        <translation>Duration [h]</translation>
    </message>
    <message id="RouteEdit.STR4">
        <source>Die Datei %1 ist keine gültige GPX-Datei (Zeile %2: %3). Die Strecke bleibt unverändert.</source>
        <translation>The file %1 is not a valid GPX file (line %2: %3). The route is unchanged.</translation>
    </message>
    <message id="RouteEdit.STR40">
        <source>max. Wind [kn]</source>
        <translation>max. wind [kt]</translation>
    </message>
    <message id="RouteEdit.STR41">
        <source>max. Böen [kn]</source>
        <translation>max. gusts [kt]</translation>
    </message>
    <message id="RouteEdit.STR42">
        <source>max. Wellen [m]</source>
        <translation>max. waves [m]</translation>
    </message>
    <message id="RouteEdit.STR43">
        <source>Schläge unter Motor</source>
        <translation>legs under engine</translation>
    </message>
    <message id="RouteEdit.STR44">
        <source>Schläge nach Vorhersage</source>
        <translation>legs beyond forecast</translation>
    </message>
    <message id="RouteEdit.STR45">
        <source>Bestwert</source>
        <translation>best</translation>
    </message>
    <message id="RouteEdit.STR46">
        <source>schnellste</source>
        <translation>quickest</translation>
    </message>
    <message id="RouteEdit.STR47">
        <source>wenigster Wind</source>
        <translation>least wind</translation>
    </message>
    <message id="RouteEdit.STR48">
        <source>Abfahrt alle</source>
        <translation>Departure every</translation>
    </message>
    <message id="RouteEdit.STR49">
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message id="RouteEdit.STR5">
        <source>Die Datei %1 enthält keine Route (&lt;rte&gt; mit Routenpunkten). Die Strecke bleibt unverändert.</source>
        <translation>The file %1 holds no route (&lt;rte&gt; with route points). The route is unchanged.</translation>
    </message>
    <message id="RouteEdit.STR50">
        <source>CSV sichern</source>
        <translation>Save CSV</translation>
    </message>
    <message id="RouteEdit.STR51">
        <source>zurück</source>
        <translation>return</translation>
    </message>
    <message id="RouteEdit.STR52">
        <source>Die Werte gelten an den Wegpunkten. Ankunft in Klammern: die Strecke endet nach der Vorhersage. Ein Klick auf eine Zeile setzt diese Abfahrt.</source>
        <translation>Values are those met at the waypoints. Arrival in brackets: the route ends beyond the forecast. A click on a row sets that departure.</translation>
    </message>
    <message id="RouteEdit.STR53">
        <source>Vorhersage vom %1, %2 Wegpunkte, %3 sm</source>
        <translation>Forecast of %1, %2 waypoints, %3 nm</translation>
    </message>
    <message id="RouteEdit.STR54">
        <source>Der Drucker ist belegt oder nicht bereit.</source>
        <translation>The printer is busy or not ready.</translation>
    </message>
    <message id="RouteEdit.STR55">
        <source>CSV-Dateien (*.csv);;Alle Dateien (*)</source>
        <translation>CSV files (*.csv);;All files (*)</translation>
    </message>
    <message id="RouteEdit.STR56">
        <source>Abfahrten gesichert unter: %1</source>
        <translation>Departures saved as: %1</translation>
    </message>
    <message id="RouteEdit.STR6">
        <source>In der Datei %1, Zeile %2, fehlt einem Routenpunkt "lat" oder "lon". Die Strecke bleibt unverändert.</source>
        <translation>In the file %1, line %2, a route point lacks "lat" or "lon". The route is unchanged.</translation>
    </message>
    <message id="RouteEdit.STR60">
        <source>Es können höchstens %1 Stationen gewählt werden; entfernen Sie zuerst eine (rechte Maustaste auf die Station).</source>
        <translation>At most %1 stations can be chosen; remove one first (right mouse button on the station).</translation>
    </message>
    <message id="RouteEdit.STR61">
        <source>Wahl der gewünschten Stationen</source>
        <translation>Choice of the stations wanted</translation>
    </message>
    <message id="RouteEdit.STR7">
        <source>In der Datei %1, Zeile %2, hat ein Routenpunkt ungültige Koordinaten (Breite -90…90, Länge -180…180). Die Strecke bleibt unverändert.</source>
        <translation>In the file %1, line %2, a route point has invalid coordinates (latitude -90…90, longitude -180…180). The route is unchanged.</translation>
    </message>
    <message id="RouteEdit.STR8">
        <source>Die Route in %1 hat nur %2 Punkt; eine Strecke braucht mindestens zwei.</source>
        <translation>The route in %1 has only %2 point; a route needs at least two.</translation>
    </message>
    <message id="RouteEdit.STR9">
        <source>Die Route in %1 hat %2 Punkte; eine Strecke kann höchstens %3 Wegpunkte haben. Kürzen Sie die Route im anderen Programm.</source>
        <translation>The route in %1 has %2 points; a route can have at most %3 waypoints. Shorten the route in the other program.</translation>
    </message>
    <message id="Routen.STR1">
        <source>Routenplanung</source>
        <translation>route planning</translation>
    </message>
    <message id="Routen.STR2">
        <source>Hilfe</source>
        <translation>help</translation>
    </message>
    <message id="Routen.STR3">
        <source>Drucker</source>
        <translation>printer</translation>
    </message>
    <message id="Routen.STR4">
        <source>zurück</source>
        <translation>return</translation>
    </message>
    <message id="Routen.STR5">
        <source>Text</source>
        <translation>text</translation>
    </message>
    <message id="Routen.STR6">
        <source>Vorhersage vom:</source>
        <translation>Forecast from: </translation>
    </message>
    <message id="Routen.STR7">
        <source>HVN Wetterdiagramme entlang der Strecke</source>
        <translation>HVN weather diagrams along the route:</translation>
    </message>
    <message id="Routen.STR8">
        <source>Stationen an der Strecke</source>
        <translation>Stations near the route</translation>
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
    <message id="TableStore.STR1">
        <source>Die Datenbank der Strecken und Fähren (%1) war beschädigt oder gehört zu einem anderen Programm. Sie wurde als %2 aufbewahrt; eine neue, leere Datenbank wurde angelegt.</source>
        <translation>The route and ferry database (%1) was damaged or belongs to another program. It was kept as %2; a new, empty database was created.</translation>
    </message>
    <message id="TableStore.STR2">
        <source>Die Datenbank der Strecken und Fähren (%1) ist von einem anderen Programm gesperrt. Sie bleibt unverändert; Strecken und Fähren sind in dieser Sitzung nicht verfügbar.</source>
        <translation>The route and ferry database (%1) is locked by another program. It is left unchanged; routes and ferries are not available in this session.</translation>
    </message>
    <message id="TableStore.STR3">
        <source>Die Datenbank der Strecken und Fähren (%1) kann nicht geöffnet werden: %2. Die Datei bleibt unverändert.</source>
        <translation>The route and ferry database (%1) cannot be opened: %2. The file is left unchanged.</translation>
    </message>
    <message id="TableStore.STR4">
        <source>Die Datenbank der Strecken und Fähren (%1) ist schreibgeschützt. Strecken und Fähren können gelesen, aber nicht gesichert werden.</source>
        <translation>The route and ferry database (%1) is read-only. Routes and ferries can be read but not saved.</translation>
    </message>
    <message id="TableStore.STR5">
        <source>Der Datensatz konnte nicht gespeichert werden: %1</source>
        <translation>The record could not be saved: %1</translation>
    </message>
    <message id="TableStore.STR6">
        <source>Die Datenbank der Strecken und Fähren (%1) ist beschädigt (%2) und konnte nicht beiseitegelegt werden. Die Datei bleibt unverändert.</source>
        <translation>The route and ferry database (%1) is damaged (%2) and could not be moved aside. The file is left unchanged.</translation>
    </message>
    <message id="TableStore.STR7">
        <source>die Datenbank ist schreibgeschützt</source>
        <translation>the database is read-only</translation>
    </message>
    <message id="TableStore.STR8">
        <source>Die Tabelle kann nicht gelesen werden: %1</source>
        <translation>The table cannot be read: %1</translation>
    </message>
    <message id="Texte.AlleSeiten1.Caption">
        <source>Alle Seiten</source>
        <translation>All pages</translation>
    </message>
    <message id="Texte.AlleSeiten1.Hint">
        <source>Ausdruck aller Seiten - schnell</source>
        <translation>print all pages - fast</translation>
    </message>
    <message id="Texte.EinzelneSeiten1.Caption">
        <source>Einzelne Seiten</source>
        <translation>Selected Pages</translation>
    </message>
    <message id="Texte.EinzelneSeiten1.Hint">
        <source>Möglichkeit, einzelne Seiten zu drucken -langsam</source>
        <translation>choose single pages to print - slow</translation>
    </message>
    <message id="Texte.MittelfristOst.Caption">
        <source>Mittelfristvorhersage Ostteil</source>
        <translation>medium range forecast/east</translation>
    </message>
    <message id="Texte.MittelfristOst.Hint">
        <source>5 Tage Vorhersage/Ostteil</source>
        <translation>forecast for 5 days/east</translation>
    </message>
    <message id="Texte.MittelfristWest.Caption">
        <source>Mittelfrist Westteil</source>
        <translation>medium range/west</translation>
    </message>
    <message id="Texte.MittelfristWest.Hint">
        <source>5 Tage Vorhersage/Westteil</source>
        <translation>forecast for 5 days/west</translation>
    </message>
    <message id="Texte.Nordeuropa1.Caption">
        <source>&amp;Nordeuropa</source>
        <translation>&amp;North Europe</translation>
    </message>
    <message id="Texte.STR1">
        <source>Wetterentwicklung</source>
        <translation>medium range forecast</translation>
    </message>
    <message id="Texte.STR10">
        <source>Südeuropa</source>
        <translation>southeurope</translation>
    </message>
    <message id="Texte.STR11">
        <source>Aktuelle Meldungen</source>
        <translation>actual observations</translation>
    </message>
    <message id="Texte.STR12">
        <source>Vorhersagen</source>
        <translation>forecast</translation>
    </message>
    <message id="Texte.STR15">
        <source>Wetterlage und -entwicklung</source>
        <translation>synoptic situation and development</translation>
    </message>
    <message id="Texte.STR16">
        <source>Mittelfrist Westteil</source>
        <translation>medium range/west</translation>
    </message>
    <message id="Texte.STR17">
        <source>Mittelfrist Ostteil</source>
        <translation>medium range/east</translation>
    </message>
    <message id="Texte.STR18">
        <source>5 - Tage Vorhersage/Westteil</source>
        <translation>forecast for 5 days/west</translation>
    </message>
    <message id="Texte.STR19">
        <source>5 - Tage Vorhersage/Ostteil</source>
        <translation>forecast for 5 days/east</translation>
    </message>
    <message id="Texte.STR2">
        <source>Ausgewählte Küstenstationen</source>
        <translation>selected coastal stations</translation>
    </message>
    <message id="Texte.STR20">
        <source>Datei nicht gefunden oder keine Information vorhanden</source>
        <translation>file not found or no information available</translation>
    </message>
    <message id="Texte.STR23">
        <source>Zusatzinformationen</source>
        <translation>additional advices</translation>
    </message>
    <message id="Texte.STR24">
        <source>Ergänzende Informationen, z.B. über Hurrikane</source>
        <translation>information e.g. about hurricane</translation>
    </message>
    <message id="Texte.STR3">
        <source>Warnhinweise</source>
        <translation>warnings</translation>
    </message>
    <message id="Texte.STR4">
        <source>Wetterentwicklung</source>
        <translation>medium range forecast</translation>
    </message>
    <message id="Texte.STR5">
        <source>Küstenstationen</source>
        <translation>coastal stations</translation>
    </message>
    <message id="Texte.STR6">
        <source>Warnungen</source>
        <translation>warnings</translation>
    </message>
    <message id="Texte.STR7">
        <source>Wetterlage</source>
        <translation>synoptic situation</translation>
    </message>
    <message id="Texte.STR8">
        <source>Mittelfrist</source>
        <translation>medium range</translation>
    </message>
    <message id="Texte.STR9">
        <source>Nordeuropa</source>
        <translation>northeurope</translation>
    </message>
    <message id="Texte.Sdeuropa1.Caption">
        <source>&amp;Südeuropa</source>
        <translation>&amp;South Europe</translation>
    </message>
    <message id="Texte.Texte.Caption">
        <source>Informationen als Text</source>
        <translation>Information as text</translation>
    </message>
    <message id="Texte.ToolButton1.Hint">
        <source>Hilfe</source>
        <translation>help</translation>
    </message>
    <message id="Texte.ToolButton2.Hint">
        <source>Drucken</source>
        <translation>print</translation>
    </message>
    <message id="Texte.ToolButton3.Hint">
        <source>zurück</source>
        <translation>back</translation>
    </message>
    <message id="Texte.ToolButton4.Hint">
        <source>Region wählen</source>
        <translation>choose region</translation>
    </message>
    <message id="Texte.Warnungen.Caption">
        <source>Warnungen</source>
        <translation>warnings</translation>
    </message>
    <message id="Texte.Warnungen.Hint">
        <source>Warnhinweise</source>
        <translation>warnings</translation>
    </message>
    <message id="Texte.Wasserstand.Caption">
        <source>Wasserstand</source>
        <translation>water level</translation>
    </message>
    <message id="Texte.Wetterlage.Caption">
        <source>Wetterlage</source>
        <translation>synoptic situation</translation>
    </message>
    <message id="Texte.Wetterlage.Hint">
        <source>Wetterlage und Entwicklung</source>
        <translation>synoptic situation and development</translation>
    </message>
    <message id="Texte.Wettermeldungen.Caption">
        <source>Wettermeldungen</source>
        <translation>weather reports</translation>
    </message>
    <message id="Texte.Wettermeldungen.Hint">
        <source>Letzten Wettermeldungen</source>
        <translation>latest weather reports</translation>
    </message>
    <message id="Texte.Zusatzinformation.Caption">
        <source>Zusatzinformation</source>
        <translation>additional information</translation>
    </message>
    <message id="Texte.Zusatzinformation.Hint">
        <source>Ergänzenden Information</source>
        <translation>supplementary information</translation>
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
    <message id="TxtPrev.TBtnclose.Caption">
        <source>schliessen</source>
        <translation>return</translation>
    </message>
    <message id="TxtPrev.TBtnclose.Hint">
        <source>zurück</source>
        <translation>back</translation>
    </message>
    <message id="TxtPrev.TBtnnextpage.Caption">
        <source>vor</source>
        <translation>forward</translation>
    </message>
    <message id="TxtPrev.TBtnnextpage.Hint">
        <source>Seite vor</source>
        <translation>next page</translation>
    </message>
    <message id="TxtPrev.TBtnprevpage.Caption">
        <source>zurück</source>
        <translation>back</translation>
    </message>
    <message id="TxtPrev.TBtnprevpage.Hint">
        <source>Seite zurück</source>
        <translation>previous page</translation>
    </message>
    <message id="TxtPrev.TBtnprint.Caption">
        <source>Druck</source>
        <translation>print</translation>
    </message>
    <message id="TxtPrev.TBtnprint.Hint">
        <source>Druckmenü</source>
        <translation>print menu</translation>
    </message>
    <message id="TxtPrev.TBtnzoomin.Caption">
        <source>größer</source>
        <translation>zoomin</translation>
    </message>
    <message id="TxtPrev.TBtnzoomin.Hint">
        <source>größer</source>
        <translation>zoom in</translation>
    </message>
    <message id="TxtPrev.TBtnzoomout.Caption">
        <source>kleiner</source>
        <translation>zoomout</translation>
    </message>
    <message id="TxtPrev.TBtnzoomout.Hint">
        <source>kleiner</source>
        <translation>zoom out</translation>
    </message>
</context>
</TS>
