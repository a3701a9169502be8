<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>velmar</name>
    <message id="Abfolge.STR1">
        <source>Die Abfolge hat nichts zu zeigen: keines der gewählten Bilder ist vorhanden oder lesbar.</source>
        <translation>Die Abfolge hat nichts zu zeigen: keines der gewählten Bilder ist vorhanden oder lesbar.</translation>
    </message>
    <message id="About.Comments.Caption">
        <source>Halvren Wetterinformationssystem für die Seefahrt</source>
        <translation>Halvren Wetterinformationssystem für die Seefahrt</translation>
    </message>
    <message id="About.DataFiles.Caption">
        <source>Daten:</source>
        <translation>Daten:</translation>
    </message>
    <message id="About.Installed.Caption">
        <source>Installiert: die Programmdateien sind schreibgeschützt, Ihre Dateien liegen in Ihrem Benutzerordner.</source>
        <translation>Installiert: die Programmdateien sind schreibgeschützt, Ihre Dateien liegen in Ihrem Benutzerordner.</translation>
    </message>
    <message id="About.MemLoadLabel.Caption">
        <source>Speicherauslastung:</source>
        <translation>Speicherauslastung:</translation>
    </message>
    <message id="About.PhysMemLabel.Caption">
        <source>Physikalischer Speicher:</source>
        <translation>Physikalischer Speicher:</translation>
    </message>
    <message id="About.Portable.Caption">
        <source>Portabel: alle Dateien liegen beim Programm.</source>
        <translation>Portabel: alle Dateien liegen beim Programm.</translation>
    </message>
    <message id="About.ProgramFiles.Caption">
        <source>Programmdateien:</source>
        <translation>Programmdateien:</translation>
    </message>
    <message id="About.Settings.Caption">
        <source>Einstellungen:</source>
        <translation>Einstellungen:</translation>
    </message>
    <message id="About.UserFiles.Caption">
        <source>Ihre Dateien:</source>
        <translation>Ihre Dateien:</translation>
    </message>
    <message id="Archive.NoSpace">
        <source>Nicht genug freier Speicherplatz, um %1 zu entpacken (%2 nötig/frei).</source>
        <translation>Nicht genug freier Speicherplatz, um %1 zu entpacken (%2 nötig/frei).</translation>
    </message>
    <message id="Archive.Outside">
        <source>%1 Dateien der Sicherung lagen nicht im Datenverzeichnis %2 und wurden nicht zurückgeschrieben.</source>
        <translation>%1 Dateien der Sicherung lagen nicht im Datenverzeichnis %2 und wurden nicht zurückgeschrieben.</translation>
    </message>
    <message id="Archive.WriteFailed">
        <source>Das Paket %1 konnte nicht vollständig geschrieben werden: %2</source>
        <translation>Das Paket %1 konnte nicht vollständig geschrieben werden: %2</translation>
    </message>
    <message id="Common.Cancel">
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="Common.NO">
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message id="Common.No">
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message id="Common.OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Common.OutOfMemory">
        <source>Nicht genügend Arbeitsspeicher.</source>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
    <message id="Common.RangeError">
        <source>Bereichsüberschreitung: ein Wert liegt außerhalb des darstellbaren Bereichs.</source>
        <translation>Bereichsüberschreitung: ein Wert liegt außerhalb des darstellbaren Bereichs.</translation>
    </message>
    <message id="Common.YES">
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message id="Common.Yes">
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message id="Config.PasswordLost">
        <source>Ein gespeichertes Passwort lässt sich mit Ihrem Schlüssel nicht öffnen (die Schlüsseldatei fehlt oder gehört einem anderen Benutzer). Bitte geben Sie es in den Einstellungen neu ein; bis dahin bleibt es in der Datei unverändert.</source>
        <translation>Ein gespeichertes Passwort lässt sich mit Ihrem Schlüssel nicht öffnen (die Schlüsseldatei fehlt oder gehört einem anderen Benutzer). Bitte geben Sie es in den Einstellungen neu ein; bis dahin bleibt es in der Datei unverändert.</translation>
    </message>
    <message id="Config.WriteFailed">
        <source>Die Einstellungen konnten nicht gespeichert werden: die Datei %1 lässt sich nicht schreiben. Sie bleibt, wie sie war.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: die Datei %1 lässt sich nicht schreiben. Sie bleibt, wie sie war.</translation>
    </message>
    <message id="DataAccess.Abbruchbtn.Caption">
        <source>Abbruch</source>
        <translation>Abbruch</translation>
    </message>
    <message id="DataAccess.Abbruchbtn.Hint">
        <source>Beendet  ohne Aktualisierung</source>
        <translation>Beendet  ohne Aktualisierung</translation>
    </message>
    <message id="DataAccess.CheckBox1.Caption">
        <source>Archiv entpacken</source>
        <translation>Archiv entpacken</translation>
    </message>
    <message id="DataAccess.CheckBox2.Caption">
        <source>Backup laden</source>
        <translation>Backup laden</translation>
    </message>
    <message id="DataAccess.Closebtn.Caption">
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message id="DataAccess.Closebtn.Hint">
        <source>zurück</source>
        <translation>zurück</translation>
    </message>
    <message id="DataAccess.ExportFailed">
        <source>Die Exportdateien konnten nicht in %1 geschrieben werden.</source>
        <translation>Die Exportdateien konnten nicht in %1 geschrieben werden.</translation>
    </message>
    <message id="DataAccess.Form.Caption">
        <source>HVN Datenzugang</source>
        <translation>HVN Datenzugang</translation>
    </message>
    <message id="DataAccess.HelpBtn.Caption">
        <source>&amp;Hilfe</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message id="DataAccess.InfotBtn.Caption">
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message id="DataAccess.InfotBtn.Hint">
        <source>Letzte Sysop-Information</source>
        <translation>Letzte Sysop-Information</translation>
    </message>
    <message id="DataAccess.KonfBtn.Caption">
        <source>Konfig</source>
        <translation>Konfig</translation>
    </message>
    <message id="DataAccess.LBNord.Caption">
        <source>Nord</source>
        <translation>Nord</translation>
    </message>
    <message id="DataAccess.LbOst.Caption">
        <source>Ost</source>
        <translation>Ost</translation>
    </message>
    <message id="DataAccess.LbOst.Hint">
        <source>Gebiete im Osten wählen</source>
        <translation>Gebiete im Osten wählen</translation>
    </message>
    <message id="DataAccess.LbSued.Caption">
        <source>Süd</source>
        <translation>Süd</translation>
    </message>
    <message id="DataAccess.LbWest.Caption">
        <source>West</source>
        <translation>West</translation>
    </message>
    <message id="DataAccess.LbWest.Hint">
        <source>Gebiete im Westen wählen</source>
        <translation>Gebiete im Westen wählen</translation>
    </message>
    <message id="DataAccess.N3Tage1.Caption">
        <source>Nord</source>
        <translation>Nord</translation>
    </message>
    <message id="DataAccess.N4Tage1.Caption">
        <source>Süd</source>
        <translation>Süd</translation>
    </message>
    <message id="DataAccess.OvcSpinner.Hint">
        <source>Für Gesamtregion auf die Mitte drücken.</source>
        <translation>Für Gesamtregion auf die Mitte drücken.</translation>
    </message>
    <message id="DataAccess.PackageGroup.Caption">
        <source>Datenpaket</source>
        <translation>Datenpaket</translation>
    </message>
    <message id="DataAccess.RBHaupt.Caption">
        <source>Hauptpaket</source>
        <translation>Hauptpaket</translation>
    </message>
    <message id="DataAccess.RBMain.Caption">
        <source>Gesamtpaket</source>
        <translation>Gesamtpaket</translation>
    </message>
    <message id="DataAccess.RBMap.Caption">
        <source>Karten</source>
        <translation>Karten</translation>
    </message>
    <message id="DataAccess.RBMultirequest.Caption">
        <source>VHS/Karten</source>
        <translation>VHS/Karten</translation>
    </message>
    <message id="DataAccess.RBSatFi.Caption">
        <source>Satellitenfilm</source>
        <translation>Satellitenfilm</translation>
    </message>
    <message id="DataAccess.RBSmall.Caption">
        <source>Aktuelle Daten</source>
        <translation>Aktuelle Daten</translation>
    </message>
    <message id="DataAccess.RBSmallTolvek.Caption">
        <source>Letzte 24 Obse</source>
        <translation>Letzte 24 Obse</translation>
    </message>
    <message id="DataAccess.RBUpdate.Caption">
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message id="DataAccess.RBVhs.Caption">
        <source>Vorhersagen</source>
        <translation>Vorhersagen</translation>
    </message>
    <message id="DataAccess.STR1">
        <source>Keinen gültigen Backup-File gefunden</source>
        <translation>Keinen gültigen Backup-File gefunden</translation>
    </message>
    <message id="DataAccess.STR10">
        <source>Hauptpaket</source>
        <translation>Hauptpaket</translation>
    </message>
    <message id="DataAccess.STR11">
        <source>Aktuelle Daten</source>
        <translation>Aktuelle Daten</translation>
    </message>
    <message id="DataAccess.STR12">
        <source>Vorhersagen</source>
        <translation>Vorhersagen</translation>
    </message>
    <message id="DataAccess.STR13">
        <source>Karten</source>
        <translation>Karten</translation>
    </message>
    <message id="DataAccess.STR14">
        <source>Satellitenfilm</source>
        <translation>Satellitenfilm</translation>
    </message>
    <message id="DataAccess.STR15">
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message id="DataAccess.STR17">
        <source>Alle Daten: Berichte, Meldungen, Beobachtungen, Vorhersagen, Satellitenbild</source>
        <translation>Alle Daten: Berichte, Meldungen, Beobachtungen, Vorhersagen, Satellitenbild</translation>
    </message>
    <message id="DataAccess.STR18">
        <source>Berichte, Meldungen, Beobachtungen, Vorhersagen</source>
        <translation>Berichte, Meldungen, Beobachtungen, Vorhersagen</translation>
    </message>
    <message id="DataAccess.STR19">
        <source>Letzte Meldungen, Wetterlage und Berichte</source>
        <translation>Letzte Meldungen, Wetterlage und Berichte</translation>
    </message>
    <message id="DataAccess.STR2">
        <source>Kein gültiges Zip-Archiv gefunden!</source>
        <translation>Kein gültiges Zip-Archiv gefunden!</translation>
    </message>
    <message id="DataAccess.STR20">
        <source>Vorhersagen: Berichte und Stationsvorhersagen</source>
        <translation>Vorhersagen: Berichte und Stationsvorhersagen</translation>
    </message>
    <message id="DataAccess.STR21">
        <source>Analyse und Vorhersagekarten</source>
        <translation>Analyse und Vorhersagekarten</translation>
    </message>
    <message id="DataAccess.STR22">
        <source>Satellitenfilm</source>
        <translation>Satellitenfilm</translation>
    </message>
    <message id="DataAccess.STR23">
        <source>aktuelle Porgrammversion</source>
        <translation>aktuelle Porgrammversion</translation>
    </message>
    <message id="DataAccess.STR24">
        <source>Nordeuropa</source>
        <translation>Nordeuropa</translation>
    </message>
    <message id="DataAccess.STR25">
        <source>Südeuropa</source>
        <translation>Südeuropa</translation>
    </message>
    <message id="DataAccess.STR26">
        <source>Keine Information vorhanden</source>
        <translation>Keine Information vorhanden</translation>
    </message>
    <message id="DataAccess.STR27">
        <source>Analyse</source>
        <translation>Analyse</translation>
    </message>
    <message id="DataAccess.STR28">
        <source>Das Gesamtpaket erhalten Sie wenn sie auf das Zentrum des Sterns klicken. Wählen Sie den Westteil nur dann, wenn Ihre Daten enstprechend aufgeteilt sind. </source>
        <translation>Das Gesamtpaket erhalten Sie wenn sie auf das Zentrum des Sterns klicken. Wählen Sie den Westteil nur dann, wenn Ihre Daten enstprechend aufgeteilt sind. </translation>
    </message>
    <message id="DataAccess.STR29">
        <source>Das Gesamtpaket erhalten Sie wenn sie auf das Zentrum des Sterns klicken. Wählen Sie den Ostteil nur dann, wenn Ihre Daten enstprechend aufgeteilt sind. </source>
        <translation>Das Gesamtpaket erhalten Sie wenn sie auf das Zentrum des Sterns klicken. Wählen Sie den Ostteil nur dann, wenn Ihre Daten enstprechend aufgeteilt sind. </translation>
    </message>
    <message id="DataAccess.STR3">
        <source>Passwort und User Id müssen angegeben werden.</source>
        <translation>Passwort und User Id müssen angegeben werden.</translation>
    </message>
    <message id="DataAccess.STR30">
        <source>Stationsvorhersagen, 24 Std Vhs Karte, Berichte und Meldungen</source>
        <translation>Stationsvorhersagen, 24 Std Vhs Karte, Berichte und Meldungen</translation>
    </message>
    <message id="DataAccess.STR39">
        <source>Kein Gebiet/Region gewählt</source>
        <translation>Kein Gebiet/Region gewählt</translation>
    </message>
    <message id="DataAccess.STR40">
        <source>WINDOWS DFÜ </source>
        <translation>WINDOWS DFÜ </translation>
    </message>
    <message id="DataAccess.STR41">
        <source>Um das update zu laden, wird das Programm beendet.</source>
        <translation>Um das update zu laden, wird das Programm beendet.</translation>
    </message>
    <message id="DataAccess.STR42">
        <source>Zuerst Nord oder Süd wählen, dann auf den Ost bzw. Westteil Klicken, um das entsprechende Paket zu wählen. </source>
        <translation>Zuerst Nord oder Süd wählen, dann auf den Ost bzw. Westteil Klicken, um das entsprechende Paket zu wählen. </translation>
    </message>
    <message id="DataAccess.STR44">
        <source>Prüfen Sie die Einsetllungen unter:Konfig|Server|Login data/FTP Server HVN</source>
        <translation>Prüfen Sie die Einsetllungen unter:Konfig|Server|Login data/FTP Server HVN</translation>
    </message>
    <message id="DataAccess.STR45">
        <source>Stationsvorhersagen und Karten</source>
        <translation>Stationsvorhersagen und Karten</translation>
    </message>
    <message id="DataAccess.STR46">
        <source>Westteil</source>
        <translation>Westteil</translation>
    </message>
    <message id="DataAccess.STR47">
        <source>Ost &amp; West</source>
        <translation>Ost &amp; West</translation>
    </message>
    <message id="DataAccess.STR48">
        <source>Ostteil </source>
        <translation>Ostteil </translation>
    </message>
    <message id="DataAccess.STR49">
        <source>Stationsvorhersagen, Karten, Berichte und Meldungen</source>
        <translation>Stationsvorhersagen, Karten, Berichte und Meldungen</translation>
    </message>
    <message id="DataAccess.STR5">
        <source>Ein Device muss gewählt sein!</source>
        <translation>Ein Device muss gewählt sein!</translation>
    </message>
    <message id="DataAccess.STR50">
        <source>Die DFÜ Verbindung ist noch offen!</source>
        <translation>Die DFÜ Verbindung ist noch offen!</translation>
    </message>
    <message id="DataAccess.STR6">
        <source>Wählen Sie ein Device (Modem/ISDN) unter: Konfig|Server|Device Auswahl</source>
        <translation>Wählen Sie ein Device (Modem/ISDN) unter: Konfig|Server|Device Auswahl</translation>
    </message>
    <message id="DataAccess.STR9">
        <source>Gesamtpaket</source>
        <translation>Gesamtpaket</translation>
    </message>
    <message id="DataAccess.SkippedEntries">
        <source>Aus dem Paket %1 wurden Einträge nicht entpackt, die außerhalb des Datenverzeichnisses gelandet wären: %2</source>
        <translation>Aus dem Paket %1 wurden Einträge nicht entpackt, die außerhalb des Datenverzeichnisses gelandet wären: %2</translation>
    </message>
    <message id="DataAccess.StartBtn.Caption">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="DataAccess.UpdateBadManifest">
        <source>Die Dateiliste des Update-Pakets ist nicht lesbar (%1). Es wurde nichts geändert.</source>
        <translation>Die Dateiliste des Update-Pakets ist nicht lesbar (%1). Es wurde nichts geändert.</translation>
    </message>
    <message id="DataAccess.UpdateBadSignature">
        <source>Die Signatur des Update-Pakets ist ungültig: es stammt nicht von HVN oder wurde verändert. Es wurde nichts geändert.</source>
        <translation>Die Signatur des Update-Pakets ist ungültig: es stammt nicht von HVN oder wurde verändert. Es wurde nichts geändert.</translation>
    </message>
    <message id="DataAccess.UpdateFailed">
        <source>Das Update konnte nicht eingespielt werden (%1). Das bisherige Programm bleibt erhalten.</source>
        <translation>Das Update konnte nicht eingespielt werden (%1). Das bisherige Programm bleibt erhalten.</translation>
    </message>
    <message id="DataAccess.UpdateInstalledMode">
        <source>Das Update-Paket (Version %1) ist echt. Dieses Programm ist jedoch installiert: bitte aktualisieren Sie es über die Paketverwaltung des Systems. Es wurde nichts geändert.</source>
        <translation>Das Update-Paket (Version %1) ist echt. Dieses Programm ist jedoch installiert: bitte aktualisieren Sie es über die Paketverwaltung des Systems. Es wurde nichts geändert.</translation>
    </message>
    <message id="DataAccess.UpdateMismatch">
        <source>Die Datei %1 im Update-Paket stimmt nicht mit der signierten Dateiliste überein. Es wurde nichts geändert.</source>
        <translation>Die Datei %1 im Update-Paket stimmt nicht mit der signierten Dateiliste überein. Es wurde nichts geändert.</translation>
    </message>
    <message id="DataAccess.UpdateMissing">
        <source>Im Update-Paket fehlt die Datei %1. Es wurde nichts geändert.</source>
        <translation>Im Update-Paket fehlt die Datei %1. Es wurde nichts geändert.</translation>
    </message>
    <message id="DataAccess.UpdateNothing">
        <source>Das Update-Paket enthält keine Programmdateien. Es wurde nichts geändert.</source>
        <translation>Das Update-Paket enthält keine Programmdateien. Es wurde nichts geändert.</translation>
    </message>
    <message id="DataAccess.UpdateOlder">
        <source>Das Update-Paket enthält die ältere Programmversion %1. Es wurde nichts geändert.</source>
        <translation>Das Update-Paket enthält die ältere Programmversion %1. Es wurde nichts geändert.</translation>
    </message>
    <message id="DataAccess.UpdateUnlisted">
        <source>Das Update-Paket enthält die Datei %1, die nicht in seiner signierten Dateiliste steht. Es wurde nichts geändert.</source>
        <translation>Das Update-Paket enthält die Datei %1, die nicht in seiner signierten Dateiliste steht. Es wurde nichts geändert.</translation>
    </message>
    <message id="DataAccess.UpdateUnreadable">
        <source>Das Update-Paket ist kein lesbares Zip-Archiv. Es wurde nichts geändert.</source>
        <translation>Das Update-Paket ist kein lesbares Zip-Archiv. Es wurde nichts geändert.</translation>
    </message>
    <message id="DataAccess.UpdateUnsigned">
        <source>Das Update-Paket trägt keine Signatur. Es wurde nichts geändert.</source>
        <translation>Das Update-Paket trägt keine Signatur. Es wurde nichts geändert.</translation>
    </message>
    <message id="DataAccess.infos.Caption">
        <source>Information vom Operator</source>
        <translation>Information vom Operator</translation>
    </message>
    <message id="Einstel.BBAbbruch.Caption">
        <source>&amp;Abbruch</source>
        <translation>&amp;Abbruch</translation>
    </message>
    <message id="Einstel.BBFontSelect.Caption">
        <source>Schrift ...</source>
        <translation>Schrift ...</translation>
    </message>
    <message id="Einstel.BBHilfe.Caption">
        <source>&amp;Hilfe</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message id="Einstel.BBOK.Caption">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Einstel.CB24std.Caption">
        <source>24 Std Vorhersage</source>
        <translation>24 Std Vorhersage</translation>
    </message>
    <message id="Einstel.CB48Std.Caption">
        <source>48 Std Vorhersage</source>
        <translation>48 Std Vorhersage</translation>
    </message>
    <message id="Einstel.CB72Std.Caption">
        <source>72 Std Vorhersage</source>
        <translation>72 Std Vorhersage</translation>
    </message>
    <message id="Einstel.CBAuto.Caption">
        <source>Filmstart automatisch</source>
        <translation>Filmstart automatisch</translation>
    </message>
    <message id="Einstel.CBBigIcon.Caption">
        <source>Große Icons</source>
        <translation>Große Icons</translation>
    </message>
    <message id="Einstel.CBCloseAuto.Caption">
        <source>automatisch beenden</source>
        <translation>automatisch beenden</translation>
    </message>
    <message id="Einstel.CBDDFF.Caption">
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message id="Einstel.CBExport.Caption">
        <source>Daten für digitale Seekarte bereitstellen</source>
        <translation>Daten für digitale Seekarte bereitstellen</translation>
    </message>
    <message id="Einstel.CBFTPMode.Caption">
        <source>Passive Mode  (FTP)</source>
        <translation>Passive Mode  (FTP)</translation>
    </message>
    <message id="Einstel.CBFeld.Caption">
        <source>Felddarstellung</source>
        <translation>Felddarstellung</translation>
    </message>
    <message id="Einstel.CBFileLoeschen.Caption">
        <source>automatisch</source>
        <translation>automatisch</translation>
    </message>
    <message id="Einstel.CBGPSLog.Caption">
        <source>GPS-Daten in GPSLog.txt aufzeichnen</source>
        <translation>GPS-Daten in GPSLog.txt aufzeichnen</translation>
    </message>
    <message id="Einstel.CBMeteo.Caption">
        <source>Meteogramme</source>
        <translation>Meteogramme</translation>
    </message>
    <message id="Einstel.CBNetz.Caption">
        <source>Inifile nicht schreiben</source>
        <translation>Inifile nicht schreiben</translation>
    </message>
    <message id="Einstel.CBPP.Caption">
        <source>Luftdruck</source>
        <translation>Luftdruck</translation>
    </message>
    <message id="Einstel.CBProxy.Caption">
        <source>Proxy benutzen</source>
        <translation>Proxy benutzen</translation>
    </message>
    <message id="Einstel.CBRain.Caption">
        <source>Niederschl./Seeg.</source>
        <translation>Niederschl./Seeg.</translation>
    </message>
    <message id="Einstel.CBRaster_H.Caption">
        <source>horizontal</source>
        <translation>horizontal</translation>
    </message>
    <message id="Einstel.CBRaster_v.Caption">
        <source>vertikal</source>
        <translation>vertikal</translation>
    </message>
    <message id="Einstel.CBSat.Caption">
        <source>Satellitenbild</source>
        <translation>Satellitenbild</translation>
    </message>
    <message id="Einstel.CBTT.Caption">
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message id="Einstel.CBTestLog.Caption">
        <source>Protokoll der Proxy-Übertragung (ProxyFtp.log)</source>
        <translation>Protokoll der Proxy-Übertragung (ProxyFtp.log)</translation>
    </message>
    <message id="Einstel.CBanalyse.Caption">
        <source>Analyse</source>
        <translation>Analyse</translation>
    </message>
    <message id="Einstel.CBbmp.Caption">
        <source>Karten</source>
        <translation>Karten</translation>
    </message>
    <message id="Einstel.CBjpg.Caption">
        <source>Satellitenbild</source>
        <translation>Satellitenbild</translation>
    </message>
    <message id="Einstel.CBmap.Caption">
        <source>hoch aufgelöst</source>
        <translation>hoch aufgelöst</translation>
    </message>
    <message id="Einstel.Cbao.Caption">
        <source>Meldungen</source>
        <translation>Meldungen</translation>
    </message>
    <message id="Einstel.CbmitMotor.Caption">
        <source>mit Motor ab</source>
        <translation>mit Motor ab</translation>
    </message>
    <message id="Einstel.Cbvh.Caption">
        <source>Vorhersagen</source>
        <translation>Vorhersagen</translation>
    </message>
    <message id="Einstel.Cbxx.Caption">
        <source>Berichte</source>
        <translation>Berichte</translation>
    </message>
    <message id="Einstel.DialUpChoice.Caption">
        <source>DFÜ Eintrag</source>
        <translation>DFÜ Eintrag</translation>
    </message>
    <message id="Einstel.FEinstel.Caption">
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="Einstel.GBAbfolge.Caption">
        <source>Abfolge</source>
        <translation>Abfolge</translation>
    </message>
    <message id="Einstel.GBBackup.Caption">
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message id="Einstel.GBFont.Caption">
        <source>Druckerschrift</source>
        <translation>Druckerschrift</translation>
    </message>
    <message id="Einstel.GBGPS.Caption">
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message id="Einstel.GBKueste.Caption">
        <source>Küste</source>
        <translation>Küste</translation>
    </message>
    <message id="Einstel.GBLoeschen.Caption">
        <source>Alte Dateien löschen</source>
        <translation>Alte Dateien löschen</translation>
    </message>
    <message id="Einstel.GBPlot.Caption">
        <source>Diagramme</source>
        <translation>Diagramme</translation>
    </message>
    <message id="Einstel.GBRainStyle.Caption">
        <source>Niederschlagsflächen</source>
        <translation>Niederschlagsflächen</translation>
    </message>
    <message id="Einstel.GBRaster.Caption">
        <source>Gitternetz</source>
        <translation>Gitternetz</translation>
    </message>
    <message id="Einstel.GBSchiff.Caption">
        <source>Schiff</source>
        <translation>Schiff</translation>
    </message>
    <message id="Einstel.GBWarnung.Caption">
        <source>Warnungen</source>
        <translation>Warnungen</translation>
    </message>
    <message id="Einstel.GBWind.Caption">
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message id="Einstel.LBildIntervall.Caption">
        <source>Bilder (1/10 s)</source>
        <translation>Bilder (1/10 s)</translation>
    </message>
    <message id="Einstel.LFFwarn.Caption">
        <source>kt in Böen</source>
        <translation>kt in Böen</translation>
    </message>
    <message id="Einstel.LFTPName.Caption">
        <source>Kundenname (FTP)</source>
        <translation>Kundenname (FTP)</translation>
    </message>
    <message id="Einstel.LFTPPW.Caption">
        <source>Passwort (FTP)</source>
        <translation>Passwort (FTP)</translation>
    </message>
    <message id="Einstel.LGPSD.Caption">
        <source>Rechner, Port</source>
        <translation>Rechner, Port</translation>
    </message>
    <message id="Einstel.LGPSDevice.Caption">
        <source>oder Gerät</source>
        <translation>oder Gerät</translation>
    </message>
    <message id="Einstel.LGPSPort.Caption">
        <source>Com</source>
        <translation>Com</translation>
    </message>
    <message id="Einstel.LGruppenname.Caption">
        <source>Gruppenname</source>
        <translation>Gruppenname</translation>
    </message>
    <message id="Einstel.LGruppenpw.Caption">
        <source>Gruppenpasswort</source>
        <translation>Gruppenpasswort</translation>
    </message>
    <message id="Einstel.LKartenIntervall.Caption">
        <source>Karten (min:sek)</source>
        <translation>Karten (min:sek)</translation>
    </message>
    <message id="Einstel.LKartenName.Caption">
        <source>Name der Extrakarte</source>
        <translation>Name der Extrakarte</translation>
    </message>
    <message id="Einstel.LLaenge.Caption">
        <source>Länge (ft)</source>
        <translation>Länge (ft)</translation>
    </message>
    <message id="Einstel.LLoginName.Caption">
        <source>Kundenkennung</source>
        <translation>Kundenkennung</translation>
    </message>
    <message id="Einstel.LName.Caption">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="Einstel.LOvcLB.Caption">
        <source>Stationen (Doppelklick löscht)</source>
        <translation>Stationen (Doppelklick löscht)</translation>
    </message>
    <message id="Einstel.LSpeed.Caption">
        <source>speed [kt]</source>
        <translation>speed [kt]</translation>
    </message>
    <message id="Einstel.LTage.Caption">
        <source>Tage</source>
        <translation>Tage</translation>
    </message>
    <message id="Einstel.LTelefon.Caption">
        <source>Telefon (DFÜ)</source>
        <translation>Telefon (DFÜ)</translation>
    </message>
    <message id="Einstel.Label11.Caption">
        <source>Pfeil ohne ...</source>
        <translation>Pfeil ohne ...</translation>
    </message>
    <message id="Einstel.Label12.Caption">
        <source>... mit Stationskreis</source>
        <translation>... mit Stationskreis</translation>
    </message>
    <message id="Einstel.Label13.Caption">
        <source>Linien, ein Bild</source>
        <translation>Linien, ein Bild</translation>
    </message>
    <message id="Einstel.Label14.Caption">
        <source>... DD,FF getrennt</source>
        <translation>... DD,FF getrennt</translation>
    </message>
    <message id="Einstel.Lbakpath.Caption">
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message id="Einstel.Linpath.Caption">
        <source>Daten</source>
        <translation>Daten</translation>
    </message>
    <message id="Einstel.Lkt.Caption">
        <source>kt</source>
        <translation>kt</translation>
    </message>
    <message id="Einstel.LockHint.Caption">
        <source>Zum Ändern freigeben</source>
        <translation>Zum Ändern freigeben</translation>
    </message>
    <message id="Einstel.Lprgpath.Caption">
        <source>Programm</source>
        <translation>Programm</translation>
    </message>
    <message id="Einstel.Lproxypass.Caption">
        <source>Passwort</source>
        <translation>Passwort</translation>
    </message>
    <message id="Einstel.Lproxyport.Caption">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="Einstel.Lproxyserver.Caption">
        <source>Proxy Server</source>
        <translation>Proxy Server</translation>
    </message>
    <message id="Einstel.Lproxyuser.Caption">
        <source>User</source>
        <translation>User</translation>
    </message>
    <message id="Einstel.Lwavewarn.Caption">
        <source>m Wellenhöhe</source>
        <translation>m Wellenhöhe</translation>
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
        <translation>Proxy Server</translation>
    </message>
    <message id="Einstel.Page5.Caption">
        <source>&amp;Erweitert</source>
        <translation>&amp;Erweitert</translation>
    </message>
    <message id="Einstel.Pencolor0.Caption">
        <source>schwarz</source>
        <translation>schwarz</translation>
    </message>
    <message id="Einstel.Pencolor1.Caption">
        <source>grün</source>
        <translation>grün</translation>
    </message>
    <message id="Einstel.Pencolor2.Caption">
        <source>blau</source>
        <translation>blau</translation>
    </message>
    <message id="Einstel.Pencolor3.Caption">
        <source>braun</source>
        <translation>braun</translation>
    </message>
    <message id="Einstel.Pencolor4.Caption">
        <source>rot</source>
        <translation>rot</translation>
    </message>
    <message id="Einstel.RBGpsSerial.Caption">
        <source>GPS-Empfänger</source>
        <translation>GPS-Empfänger</translation>
    </message>
    <message id="Einstel.RBGpsd.Caption">
        <source>gpsd</source>
        <translation>gpsd</translation>
    </message>
    <message id="Einstel.RBManu.Caption">
        <source>manuell download</source>
        <translation>manuell download</translation>
    </message>
    <message id="Einstel.RBMotor.Caption">
        <source>Motorjacht</source>
        <translation>Motorjacht</translation>
    </message>
    <message id="Einstel.RBsegel.Caption">
        <source>Segeljacht</source>
        <translation>Segeljacht</translation>
    </message>
    <message id="Einstel.RBvoll.Caption">
        <source>automatisch</source>
        <translation>automatisch</translation>
    </message>
    <message id="Einstel.RGLegende.Caption">
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message id="Einstel.RGLegende0.Caption">
        <source>Oben rechts</source>
        <translation>Oben rechts</translation>
    </message>
    <message id="Einstel.RGLegende1.Caption">
        <source>oben links</source>
        <translation>oben links</translation>
    </message>
    <message id="Einstel.RGLegende2.Caption">
        <source>unten rechts</source>
        <translation>unten rechts</translation>
    </message>
    <message id="Einstel.RGLegende3.Caption">
        <source>unten links</source>
        <translation>unten links</translation>
    </message>
    <message id="Einstel.RGPosition.Caption">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="Einstel.RGPosition0.Caption">
        <source>Zehntel Grad</source>
        <translation>Zehntel Grad</translation>
    </message>
    <message id="Einstel.RGPosition1.Caption">
        <source>Grad Minuten</source>
        <translation>Grad Minuten</translation>
    </message>
    <message id="Einstel.RGProxy.Caption">
        <source>Proxy Protokol</source>
        <translation>Proxy Protokol</translation>
    </message>
    <message id="Einstel.RGSprache.Caption">
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message id="Einstel.RGSprache0.Caption">
        <source>deutsch</source>
        <translation>deutsch</translation>
    </message>
    <message id="Einstel.RGSprache1.Caption">
        <source>englisch</source>
        <translation>englisch</translation>
    </message>
    <message id="Einstel.RGUnits.Caption">
        <source>Windeinheit</source>
        <translation>Windeinheit</translation>
    </message>
    <message id="Einstel.RGUnits0.Caption">
        <source>Knoten</source>
        <translation>Knoten</translation>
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
        <translation> Art der Verbindung </translation>
    </message>
    <message id="Einstel.RGVerbindung0.Caption">
        <source>Provider/ WWW(DFÜ)</source>
        <translation>Provider/ WWW(DFÜ)</translation>
    </message>
    <message id="Einstel.RGVerbindung1.Caption">
        <source>Provider/WWW(LAN/DSL)</source>
        <translation>Provider/WWW(LAN/DSL)</translation>
    </message>
    <message id="Einstel.RGVerbindung2.Caption">
        <source>DFÜ</source>
        <translation>DFÜ</translation>
    </message>
    <message id="Einstel.RGVerbindung3.Caption">
        <source>Wahl der DFÜ</source>
        <translation>Wahl der DFÜ</translation>
    </message>
    <message id="Einstel.STR1">
        <source>Allgemeines</source>
        <translation>Allgemeines</translation>
    </message>
    <message id="Einstel.STR2">
        <source>Plot/Druck Optionen</source>
        <translation>Plot/Druck Optionen</translation>
    </message>
    <message id="Einstel.STR20">
        <source>Ungültiger Wert im Feld „%1“. Bitte korrigieren Sie ihn; es wurde noch nichts übernommen.</source>
        <translation>Ungültiger Wert im Feld „%1“. Bitte korrigieren Sie ihn; es wurde noch nichts übernommen.</translation>
    </message>
    <message id="Einstel.STR21">
        <source>Die Konfigurationsdatei konnte nicht geschrieben werden:</source>
        <translation>Die Konfigurationsdatei konnte nicht geschrieben werden:</translation>
    </message>
    <message id="Einstel.STR22">
        <source>„Com n“ steht hier für das n-te serielle Gerät (erst USB, dann ACM, dann eingebaute). Gewählt: %1</source>
        <translation>„Com n“ steht hier für das n-te serielle Gerät (erst USB, dann ACM, dann eingebaute). Gewählt: %1</translation>
    </message>
    <message id="Einstel.STR4">
        <source>Verbindung über: </source>
        <translation>Verbindung über: </translation>
    </message>
    <message id="Einstel.STR5">
        <source>Maximal 4 Plots pro Seite möglich!</source>
        <translation>Maximal 4 Plots pro Seite möglich!</translation>
    </message>
    <message id="Einstel.STR6">
        <source>Kein DFÜ Eintrag gefunden! Installieren Sie ein Gerät für die  Verbindung (Modem, ISDN etc.)</source>
        <translation>Kein DFÜ Eintrag gefunden! Installieren Sie ein Gerät für die  Verbindung (Modem, ISDN etc.)</translation>
    </message>
    <message id="Einstel.STR7">
        <source>Passive Mode kann bei Firewalls benötigt werden, wirklich ändern?</source>
        <translation>Passive Mode kann bei Firewalls benötigt werden, wirklich ändern?</translation>
    </message>
    <message id="Einstel.STR8">
        <source>Schiffs info</source>
        <translation>Schiffs info</translation>
    </message>
    <message id="Einstel.STR9">
        <source>Proxy: User und/oder Passwort fehlen!</source>
        <translation>Proxy: User und/oder Passwort fehlen!</translation>
    </message>
    <message id="Ferries.ALabel.Caption">
        <source>1ter Hafen</source>
        <translation>1ter Hafen</translation>
    </message>
    <message id="Ferries.Ankunftzeit.Caption">
        <source> Ankunftzeit </source>
        <translation> Ankunftzeit </translation>
    </message>
    <message id="Ferries.BLabel.Caption">
        <source>2ter Hafen</source>
        <translation>2ter Hafen</translation>
    </message>
    <message id="Ferries.CBWrite.Caption">
        <source>Schreibschutz</source>
        <translation>Schreibschutz</translation>
    </message>
    <message id="Ferries.Drucken.Caption">
        <source>Drucken</source>
        <translation>Drucken</translation>
    </message>
    <message id="Ferries.Erster.Caption">
        <source>Erster</source>
        <translation>Erster</translation>
    </message>
    <message id="Ferries.Fahrplan.Caption">
        <source>Fahrplan</source>
        <translation>Fahrplan</translation>
    </message>
    <message id="Ferries.Fahrtrichtung.Caption">
        <source>Fahrtrichtung</source>
        <translation>Fahrtrichtung</translation>
    </message>
    <message id="Ferries.Ferries.Caption">
        <source>Fähren</source>
        <translation>Fähren</translation>
    </message>
    <message id="Ferries.Lankunft.Caption">
        <source>Ankunft</source>
        <translation>Ankunft</translation>
    </message>
    <message id="Ferries.Ldow1.Caption">
        <source>Sonntag</source>
        <translation>Sonntag</translation>
    </message>
    <message id="Ferries.Ldow2.Caption">
        <source>Montag</source>
        <translation>Montag</translation>
    </message>
    <message id="Ferries.Ldow3.Caption">
        <source>Dienstag</source>
        <translation>Dienstag</translation>
    </message>
    <message id="Ferries.Ldow4.Caption">
        <source>Mittwoch</source>
        <translation>Mittwoch</translation>
    </message>
    <message id="Ferries.Ldow5.Caption">
        <source>Donnerstag</source>
        <translation>Donnerstag</translation>
    </message>
    <message id="Ferries.Ldow6.Caption">
        <source>Freitag</source>
        <translation>Freitag</translation>
    </message>
    <message id="Ferries.Ldow7.Caption">
        <source>Samstag</source>
        <translation>Samstag</translation>
    </message>
    <message id="Ferries.Letzter.Caption">
        <source>Letzter</source>
        <translation>Letzter</translation>
    </message>
    <message id="Ferries.Loeschen.Caption">
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message id="Ferries.Neu.Caption">
        <source>Neu</source>
        <translation>Neu</translation>
    </message>
    <message id="Ferries.Rueckgaengig.Caption">
        <source>Rückgängig</source>
        <translation>Rückgängig</translation>
    </message>
    <message id="Ferries.STR1">
        <source>Fahrplan</source>
        <translation>Fahrplan</translation>
    </message>
    <message id="Ferries.STR10">
        <source>Warnhinweise für das Schiff</source>
        <translation>Warnhinweise für das Schiff</translation>
    </message>
    <message id="Ferries.STR11">
        <source>Trend für die nächsten Tage</source>
        <translation>Trend für die nächsten Tage</translation>
    </message>
    <message id="Ferries.STR12">
        <source>Nautische Warnhinweise</source>
        <translation>Nautische Warnhinweise</translation>
    </message>
    <message id="Ferries.STR13">
        <source>Eingabe/editieren eines Schiffes</source>
        <translation>Eingabe/editieren eines Schiffes</translation>
    </message>
    <message id="Ferries.STR14">
        <source>Eingabe/editieren einer Strecke</source>
        <translation>Eingabe/editieren einer Strecke</translation>
    </message>
    <message id="Ferries.STR16">
        <source>Keine nautische Kurzinformation vorhanden</source>
        <translation>Keine nautische Kurzinformation vorhanden</translation>
    </message>
    <message id="Ferries.STR17">
        <source>Abfahrtzeit verkehrt, bitte korrigieren!</source>
        <translation>Abfahrtzeit verkehrt, bitte korrigieren!</translation>
    </message>
    <message id="Ferries.STR18">
        <source>Wollen Sie den Datensatz wirklich löschen?</source>
        <translation>Wollen Sie den Datensatz wirklich löschen?</translation>
    </message>
    <message id="Ferries.STR19">
        <source>Achtung, der Strecke sind Schiffe zugeordnet!</source>
        <translation>Achtung, der Strecke sind Schiffe zugeordnet!</translation>
    </message>
    <message id="Ferries.STR2">
        <source>Hinweis</source>
        <translation>Hinweis</translation>
    </message>
    <message id="Ferries.STR20">
        <source>Legen Sie zunächst eine Strecke an.</source>
        <translation>Legen Sie zunächst eine Strecke an.</translation>
    </message>
    <message id="Ferries.STR21">
        <source>Die Datenbank ist schreibgeschützt!</source>
        <translation>Die Datenbank ist schreibgeschützt!</translation>
    </message>
    <message id="Ferries.STR22">
        <source>Termin ausserhalb Vorhersagezeitraums. Daten aktualisieren oder Termin korrigieren!</source>
        <translation>Termin ausserhalb Vorhersagezeitraums. Daten aktualisieren oder Termin korrigieren!</translation>
    </message>
    <message id="Ferries.STR23">
        <source>Zu wenig Termine, evtl. Daten aktualisieren!</source>
        <translation>Zu wenig Termine, evtl. Daten aktualisieren!</translation>
    </message>
    <message id="Ferries.STR24">
        <source>Ankunftzeit vor Abfahrt!</source>
        <translation>Ankunftzeit vor Abfahrt!</translation>
    </message>
    <message id="Ferries.STR25">
        <source>Termin liegt vor dem Beginn der Vorhersagen, Termin wurde geändert !</source>
        <translation>Termin liegt vor dem Beginn der Vorhersagen, Termin wurde geändert !</translation>
    </message>
    <message id="Ferries.STR26">
        <source>erstellt am: </source>
        <translation>erstellt am: </translation>
    </message>
    <message id="Ferries.STR27">
        <source>Datenbasis vom:</source>
        <translation>Datenbasis vom:</translation>
    </message>
    <message id="Ferries.STR28">
        <source>keine Vorhersage näher als 200 km (nächste %1 sm)</source>
        <translation>keine Vorhersage näher als 200 km (nächste %1 sm)</translation>
    </message>
    <message id="Ferries.STR29">
        <source>Die Geschwindigkeit der Fähre muss größer als 0 kn sein.</source>
        <translation>Die Geschwindigkeit der Fähre muss größer als 0 kn sein.</translation>
    </message>
    <message id="Ferries.STR3">
        <source>Eingabe/Änderung</source>
        <translation>Eingabe/Änderung</translation>
    </message>
    <message id="Ferries.STR30">
        <source>Wegpunkt %1: Breite und Länge müssen Zahlen sein (Breite -90…90, Länge -180…180).</source>
        <translation>Wegpunkt %1: Breite und Länge müssen Zahlen sein (Breite -90…90, Länge -180…180).</translation>
    </message>
    <message id="Ferries.STR31">
        <source>Eine Strecke braucht einen Namen und mindestens zwei Punkte.</source>
        <translation>Eine Strecke braucht einen Namen und mindestens zwei Punkte.</translation>
    </message>
    <message id="Ferries.STR32">
        <source>Der Drucker ist belegt oder nicht bereit.</source>
        <translation>Der Drucker ist belegt oder nicht bereit.</translation>
    </message>
    <message id="Ferries.STR4">
        <source>Warnungen</source>
        <translation>Warnungen</translation>
    </message>
    <message id="Ferries.STR5">
        <source>Trend</source>
        <translation>Trend</translation>
    </message>
    <message id="Ferries.STR6">
        <source>NavText</source>
        <translation>NavText</translation>
    </message>
    <message id="Ferries.STR7">
        <source>Schiffe</source>
        <translation>Schiffe</translation>
    </message>
    <message id="Ferries.STR8">
        <source>Strecken</source>
        <translation>Strecken</translation>
    </message>
    <message id="Ferries.Schliessen.Caption">
        <source>Zurück</source>
        <translation>Zurück</translation>
    </message>
    <message id="Ferries.Speichern.Caption">
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message id="Ferries.Vorschau.Caption">
        <source>Vorschau</source>
        <translation>Vorschau</translation>
    </message>
    <message id="Ferries.Vorwaerts.Caption">
        <source>Vorwärts</source>
        <translation>Vorwärts</translation>
    </message>
    <message id="Ferries.Zurueck.Caption">
        <source>Zurück</source>
        <translation>Zurück</translation>
    </message>
    <message id="Ferries.sichern.Caption">
        <source>sichern</source>
        <translation>sichern</translation>
    </message>
    <message id="Karte.Abfahrten.Caption">
        <source>Abfahrten vergleichen…</source>
        <translation>Abfahrten vergleichen…</translation>
    </message>
    <message id="Karte.Aktuell.Caption">
        <source>Aktuell</source>
        <translation>Aktuell</translation>
    </message>
    <message id="Karte.Ausblick.Caption">
        <source>Ausblick</source>
        <translation>Ausblick</translation>
    </message>
    <message id="Karte.Bckbtn.Hint">
        <source>vorheriger Termin</source>
        <translation>vorheriger Termin</translation>
    </message>
    <message id="Karte.Bedeckung1.Caption">
        <source>Bedeckung</source>
        <translation>Bedeckung</translation>
    </message>
    <message id="Karte.Bildbutton.Hint">
        <source>graphische Darstellung</source>
        <translation>graphische Darstellung</translation>
    </message>
    <message id="Karte.Boeen1.Caption">
        <source>Böen</source>
        <translation>Böen</translation>
    </message>
    <message id="Karte.DruckButton.Hint">
        <source>Ausdruck</source>
        <translation>Ausdruck</translation>
    </message>
    <message id="Karte.DruckTempWind1.Caption">
        <source>Druck, Temp. und  Wind</source>
        <translation>Druck, Temp. und  Wind</translation>
    </message>
    <message id="Karte.Drucktendenz1.Caption">
        <source>Drucktendenz</source>
        <translation>Drucktendenz</translation>
    </message>
    <message id="Karte.Duenung1.Caption">
        <source>Dünung</source>
        <translation>Dünung</translation>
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
        <translation>erster Termin</translation>
    </message>
    <message id="Karte.FwdBtn.Hint">
        <source>nächster Termin</source>
        <translation>nächster Termin</translation>
    </message>
    <message id="Karte.GPSStart.Caption">
        <source>GPS Start</source>
        <translation>GPS Start</translation>
    </message>
    <message id="Karte.GPSStop.Caption">
        <source>GPS Stop</source>
        <translation>GPS Stop</translation>
    </message>
    <message id="Karte.Gesamthoehe1.Caption">
        <source>Gesamthöhe</source>
        <translation>Gesamthöhe</translation>
    </message>
    <message id="Karte.GpxExport.Caption">
        <source>Route exportieren…</source>
        <translation>Route exportieren…</translation>
    </message>
    <message id="Karte.GpxImport.Caption">
        <source>Route importieren…</source>
        <translation>Route importieren…</translation>
    </message>
    <message id="Karte.Haefen1.Caption">
        <source>Häfen</source>
        <translation>Häfen</translation>
    </message>
    <message id="Karte.HilfeButton.Hint">
        <source>Hilfe</source>
        <translation>Hilfe</translation>
    </message>
    <message id="Karte.Koordlbtn.Hint">
        <source>Gitternetz</source>
        <translation>Gitternetz</translation>
    </message>
    <message id="Karte.Kreuze.Caption">
        <source>Kreuze</source>
        <translation>Kreuze</translation>
    </message>
    <message id="Karte.Laden.Caption">
        <source>Laden</source>
        <translation>Laden</translation>
    </message>
    <message id="Karte.Lastbtn.Hint">
        <source>letzter Termin</source>
        <translation>letzter Termin</translation>
    </message>
    <message id="Karte.Linien.Caption">
        <source>Linien</source>
        <translation>Linien</translation>
    </message>
    <message id="Karte.Loeschen.Caption">
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message id="Karte.Lufttemperatur1.Caption">
        <source>Lufttemperatur</source>
        <translation>Lufttemperatur</translation>
    </message>
    <message id="Karte.MinusButton.Hint">
        <source>weniger Stationen (rechte Maustaste: wenigste)</source>
        <translation>weniger Stationen (rechte Maustaste: wenigste)</translation>
    </message>
    <message id="Karte.Nordeuropa.Caption">
        <source>Nordeuropa</source>
        <translation>Nordeuropa</translation>
    </message>
    <message id="Karte.PlusButton.Hint">
        <source>mehr Stationen (rechte Maustaste: alle)</source>
        <translation>mehr Stationen (rechte Maustaste: alle)</translation>
    </message>
    <message id="Karte.Reg4B1.Caption">
        <source>Ostsee, Vorhersage bis Mitternacht</source>
        <translation>Ostsee, Vorhersage bis Mitternacht</translation>
    </message>
    <message id="Karte.Reg4B2.Caption">
        <source>          bis morgen Mittag</source>
        <translation>          bis morgen Mittag</translation>
    </message>
    <message id="Karte.Reg4N1.Caption">
        <source>Nordsee, Vorhersage bis Mitternacht</source>
        <translation>Nordsee, Vorhersage bis Mitternacht</translation>
    </message>
    <message id="Karte.Reg4N2.Caption">
        <source>              bis morgen Mittag</source>
        <translation>              bis morgen Mittag</translation>
    </message>
    <message id="Karte.Returnbutton.Hint">
        <source>zurück</source>
        <translation>zurück</translation>
    </message>
    <message id="Karte.STR1">
        <source>Meldungen</source>
        <translation>Meldungen</translation>
    </message>
    <message id="Karte.STR10">
        <source>VELMAR Streckenplanung</source>
        <translation>VELMAR Streckenplanung</translation>
    </message>
    <message id="Karte.STR13">
        <source>Vorhersagen vom:</source>
        <translation>Vorhersagen vom:</translation>
    </message>
    <message id="Karte.STR14">
        <source>Aktuelle Meldungen vom:</source>
        <translation>Aktuelle Meldungen vom:</translation>
    </message>
    <message id="Karte.STR15">
        <source>für:</source>
        <translation>für:</translation>
    </message>
    <message id="Karte.STR17">
        <source>Nebel</source>
        <translation>Nebel</translation>
    </message>
    <message id="Karte.STR18">
        <source>Sprühregen</source>
        <translation>Sprühregen</translation>
    </message>
    <message id="Karte.STR19">
        <source>Regen</source>
        <translation>Regen</translation>
    </message>
    <message id="Karte.STR2">
        <source>QUESSEL Streckenplanung</source>
        <translation>QUESSEL Streckenplanung</translation>
    </message>
    <message id="Karte.STR20">
        <source>Schnee</source>
        <translation>Schnee</translation>
    </message>
    <message id="Karte.STR21">
        <source>Schauer</source>
        <translation>Schauer</translation>
    </message>
    <message id="Karte.STR22">
        <source>Gewitter</source>
        <translation>Gewitter</translation>
    </message>
    <message id="Karte.STR23">
        <source>wolkenlos</source>
        <translation>wolkenlos</translation>
    </message>
    <message id="Karte.STR24">
        <source>leicht bew.</source>
        <translation>leicht bew.</translation>
    </message>
    <message id="Karte.STR25">
        <source>wolkig</source>
        <translation>wolkig</translation>
    </message>
    <message id="Karte.STR26">
        <source>stark bew.</source>
        <translation>stark bew.</translation>
    </message>
    <message id="Karte.STR27">
        <source>bedeckt</source>
        <translation>bedeckt</translation>
    </message>
    <message id="Karte.STR28">
        <source>Himmel verdeckt</source>
        <translation>Himmel verdeckt</translation>
    </message>
    <message id="Karte.STR29">
        <source>HVN Velmar Wetterinformationssystem</source>
        <translation>HVN Velmar Wetterinformationssystem</translation>
    </message>
    <message id="Karte.STR3">
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message id="Karte.STR30">
        <source>MARVINDO Streckenplanung</source>
        <translation>MARVINDO Streckenplanung</translation>
    </message>
    <message id="Karte.STR31">
        <source>DRAVONA Streckenplanung</source>
        <translation>DRAVONA Streckenplanung</translation>
    </message>
    <message id="Karte.STR32">
        <source>Strecke bereits vorhanden, ersetzten?</source>
        <translation>Strecke bereits vorhanden, ersetzten?</translation>
    </message>
    <message id="Karte.STR33">
        <source>Strecken Info</source>
        <translation>Strecken Info</translation>
    </message>
    <message id="Karte.STR34">
        <source>Startpunkt</source>
        <translation>Startpunkt</translation>
    </message>
    <message id="Karte.STR35">
        <source>Endpunkt</source>
        <translation>Endpunkt</translation>
    </message>
    <message id="Karte.STR36">
        <source>Name der Strecke</source>
        <translation>Name der Strecke</translation>
    </message>
    <message id="Karte.STR37">
        <source> wirklich löschen?</source>
        <translation> wirklich löschen?</translation>
    </message>
    <message id="Karte.STR38">
        <source>Strecke ausserhalb des Datengebietes!</source>
        <translation>Strecke ausserhalb des Datengebietes!</translation>
    </message>
    <message id="Karte.STR39">
        <source>Wegpunkte gesichert unter:</source>
        <translation>Wegpunkte gesichert unter:</translation>
    </message>
    <message id="Karte.STR4">
        <source>Wassertemp.</source>
        <translation>Wassertemp.</translation>
    </message>
    <message id="Karte.STR40">
        <source>LINDSOR Streckenplanung</source>
        <translation>LINDSOR Streckenplanung</translation>
    </message>
    <message id="Karte.STR41">
        <source>nach</source>
        <translation>nach</translation>
    </message>
    <message id="Karte.STR42">
        <source>Dunst</source>
        <translation>Dunst</translation>
    </message>
    <message id="Karte.STR43">
        <source>Dünung</source>
        <translation>Dünung</translation>
    </message>
    <message id="Karte.STR44">
        <source>Strom</source>
        <translation>Strom</translation>
    </message>
    <message id="Karte.STR45">
        <source>Falscher bzw. unbekannter Port für GPS</source>
        <translation>Falscher bzw. unbekannter Port für GPS</translation>
    </message>
    <message id="Karte.STR46">
        <source>Achtung, die Daten sind nicht aktuell.</source>
        <translation>Achtung, die Daten sind nicht aktuell.</translation>
    </message>
    <message id="Karte.STR47">
        <source>Ausblick</source>
        <translation>Ausblick</translation>
    </message>
    <message id="Karte.STR5">
        <source>Luftdruck</source>
        <translation>Luftdruck</translation>
    </message>
    <message id="Karte.STR6">
        <source>Wellenhöhe</source>
        <translation>Wellenhöhe</translation>
    </message>
    <message id="Karte.STR7">
        <source>Böen</source>
        <translation>Böen</translation>
    </message>
    <message id="Karte.Seewege1.Caption">
        <source>Seewege</source>
        <translation>Seewege</translation>
    </message>
    <message id="Karte.Sichern.Caption">
        <source>Sichern</source>
        <translation>Sichern</translation>
    </message>
    <message id="Karte.Sichtweite1.Caption">
        <source>Sichtweite</source>
        <translation>Sichtweite</translation>
    </message>
    <message id="Karte.Stationen.Caption">
        <source>Stationen </source>
        <translation>Stationen </translation>
    </message>
    <message id="Karte.Stationsnamen1.Caption">
        <source>Stationsnamen</source>
        <translation>Stationsnamen</translation>
    </message>
    <message id="Karte.Suedeuropa.Caption">
        <source>Südeuropa</source>
        <translation>Südeuropa</translation>
    </message>
    <message id="Karte.TBAktVhs.Hint">
        <source>Daten</source>
        <translation>Daten</translation>
    </message>
    <message id="Karte.TBEnroute.Hint">
        <source>Zum Streckenwetter</source>
        <translation>Zum Streckenwetter</translation>
    </message>
    <message id="Karte.TBFilm.Hint">
        <source>Automatischer Ablauf</source>
        <translation>Automatischer Ablauf</translation>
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
        <translation>Seegebiete</translation>
    </message>
    <message id="Karte.TBSee.Hint">
        <source>Seegang</source>
        <translation>Seegang</translation>
    </message>
    <message id="Karte.TBStation.Hint">
        <source>Stationen</source>
        <translation>Stationen</translation>
    </message>
    <message id="Karte.TBStrecke.Hint">
        <source>Streckenplanung</source>
        <translation>Streckenplanung</translation>
    </message>
    <message id="Karte.TBStrom.Hint">
        <source>Strom</source>
        <translation>Strom</translation>
    </message>
    <message id="Karte.TBSun.Hint">
        <source>Sonnenauf/-untergang</source>
        <translation>Sonnenauf/-untergang</translation>
    </message>
    <message id="Karte.TBTermin.Hint">
        <source>Terminauswahl</source>
        <translation>Terminauswahl</translation>
    </message>
    <message id="Karte.TBWetter.Hint">
        <source>Wetter</source>
        <translation>Wetter</translation>
    </message>
    <message id="Karte.TBWind.Hint">
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message id="Karte.TipButton.Hint">
        <source>Hinweis</source>
        <translation>Hinweis</translation>
    </message>
    <message id="Karte.Ueber.Caption">
        <source>Über</source>
        <translation>Über</translation>
    </message>
    <message id="Karte.Vorhersagen.Caption">
        <source>Vorhersagen</source>
        <translation>Vorhersagen</translation>
    </message>
    <message id="Karte.Wassertemperatur1.Caption">
        <source>Wassertemperatur</source>
        <translation>Wassertemperatur</translation>
    </message>
    <message id="Karte.WetterErscheinung1.Caption">
        <source>Wetter Erscheinung</source>
        <translation>Wetter Erscheinung</translation>
    </message>
    <message id="Karte.Windgeschwindigkeit1.Caption">
        <source>Windgeschwindigkeit</source>
        <translation>Windgeschwindigkeit</translation>
    </message>
    <message id="Karte.Windpfeil1.Caption">
        <source>Windpfeil</source>
        <translation>Windpfeil</translation>
    </message>
    <message id="Karte.Windrichtung1.Caption">
        <source>Windrichtung</source>
        <translation>Windrichtung</translation>
    </message>
    <message id="Karte.Windsee1.Caption">
        <source>Windsee</source>
        <translation>Windsee</translation>
    </message>
    <message id="Karte.ZoomAnButton.Hint">
        <source>Ausschnitt vergrößern</source>
        <translation>Ausschnitt vergrößern</translation>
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
        <translation>neu</translation>
    </message>
    <message id="Karte.nichtanzeigen.Caption">
        <source>nicht anzeigen</source>
        <translation>nicht anzeigen</translation>
    </message>
    <message id="Karte.suchen1.Caption">
        <source>Suchen</source>
        <translation>Suchen</translation>
    </message>
    <message id="Karte.zoomausButton.Hint">
        <source>Gesamtgebiet</source>
        <translation>Gesamtgebiet</translation>
    </message>
    <message id="Mainform.About1.Caption">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="Mainform.Hilfe1.Caption">
        <source>Hilfe</source>
        <translation>Hilfe</translation>
    </message>
    <message id="Mainform.Label15.Caption">
        <source>Bitte wählen Sie:</source>
        <translation>Bitte wählen Sie:</translation>
    </message>
    <message id="Mainform.MMlabel1.Caption">
        <source>Aktuelle Information</source>
        <translation>Aktuelle Information</translation>
    </message>
    <message id="Mainform.MMlabel10.Caption">
        <source>Vorhersagekarten</source>
        <translation>Vorhersagekarten</translation>
    </message>
    <message id="Mainform.MMlabel10.Hint">
        <source>Bodenvorhersage für die nächsten 3 Tage</source>
        <translation>Bodenvorhersage für die nächsten 3 Tage</translation>
    </message>
    <message id="Mainform.MMlabel11.Caption">
        <source>Stationsvorhersagen</source>
        <translation>Stationsvorhersagen</translation>
    </message>
    <message id="Mainform.MMlabel11.Hint">
        <source>Stationsmeldungen für die nächsten Tage</source>
        <translation>Stationsmeldungen für die nächsten Tage</translation>
    </message>
    <message id="Mainform.MMlabel12.Caption">
        <source>Streckenplanung</source>
        <translation>Streckenplanung</translation>
    </message>
    <message id="Mainform.MMlabel12.Hint">
        <source>Wetter entlang einer gewählten Strecke</source>
        <translation>Wetter entlang einer gewählten Strecke</translation>
    </message>
    <message id="Mainform.MMlabel13.Caption">
        <source>Mittelfrist/Küste</source>
        <translation>Mittelfrist/Küste</translation>
    </message>
    <message id="Mainform.MMlabel13.Hint">
        <source>Mittelfristvorhersage  (Text)</source>
        <translation>Mittelfristvorhersage  (Text)</translation>
    </message>
    <message id="Mainform.MMlabel2.Caption">
        <source>Vorhersagen</source>
        <translation>Vorhersagen</translation>
    </message>
    <message id="Mainform.MMlabel3.Caption">
        <source>Neue Daten/Konfig</source>
        <translation>Neue Daten/Konfig</translation>
    </message>
    <message id="Mainform.MMlabel4.Caption">
        <source>Ende</source>
        <translation>Ende</translation>
    </message>
    <message id="Mainform.MMlabel5.Caption">
        <source>Hilfe</source>
        <translation>Hilfe</translation>
    </message>
    <message id="Mainform.MMlabel6.Caption">
        <source>Bodenanalyse/Satellitenbild</source>
        <translation>Bodenanalyse/Satellitenbild</translation>
    </message>
    <message id="Mainform.MMlabel6.Hint">
        <source>letzte Bodenanlyse und Satellitenbild</source>
        <translation>letzte Bodenanlyse und Satellitenbild</translation>
    </message>
    <message id="Mainform.MMlabel7.Caption">
        <source>Berichte/Meldungen</source>
        <translation>Berichte/Meldungen</translation>
    </message>
    <message id="Mainform.MMlabel7.Hint">
        <source>Seewetterbericht, Wettermeldungen  und Warnungen</source>
        <translation>Seewetterbericht, Wettermeldungen  und Warnungen</translation>
    </message>
    <message id="Mainform.MMlabel8.Caption">
        <source>Karte mit Stationsmeldungen</source>
        <translation>Karte mit Stationsmeldungen</translation>
    </message>
    <message id="Mainform.MMlabel8.Hint">
        <source>Karte mit eingetragenen Stationsmeldungen</source>
        <translation>Karte mit eingetragenen Stationsmeldungen</translation>
    </message>
    <message id="Mainform.MMlabel9.Caption">
        <source>Info vom Sysop</source>
        <translation>Info vom Sysop</translation>
    </message>
    <message id="Mainform.MMlabel9.Hint">
        <source>Info vom Sysop</source>
        <translation>Info vom Sysop</translation>
    </message>
    <message id="Mainform.Mainform.Caption">
        <source>Halvren  Velmarsystem</source>
        <translation>Halvren  Velmarsystem</translation>
    </message>
    <message id="Mainform.NotAvailable">
        <source>Dieser Teil des Programms ist in dieser Ausgabe noch nicht enthalten.</source>
        <translation>Dieser Teil des Programms ist in dieser Ausgabe noch nicht enthalten.</translation>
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
    <message id="Mainform.SpeedButton1.Hint">
        <source>Ausgewählte Region</source>
        <translation>Ausgewählte Region</translation>
    </message>
    <message id="Meteogr.Meteogr.Caption">
        <source>Wetterablauf</source>
        <translation>Wetterablauf</translation>
    </message>
    <message id="Meteogr.STR1">
        <source>Kein Niederschlag im Vorhersagezeitraum erwartet</source>
        <translation>Kein Niederschlag im Vorhersagezeitraum erwartet</translation>
    </message>
    <message id="Meteogr.STR10">
        <source>Geschwind.[kt]</source>
        <translation>Geschwind.[kt]</translation>
    </message>
    <message id="Meteogr.STR11">
        <source>Richtung</source>
        <translation>Richtung</translation>
    </message>
    <message id="Meteogr.STR12">
        <source>Temperatur[°C]</source>
        <translation>Temperatur[°C]</translation>
    </message>
    <message id="Meteogr.STR13">
        <source>Taupunkt[°C]</source>
        <translation>Taupunkt[°C]</translation>
    </message>
    <message id="Meteogr.STR14">
        <source>Luftdruck [hpa]</source>
        <translation>Luftdruck [hpa]</translation>
    </message>
    <message id="Meteogr.STR15">
        <source>Niederschlag[mm]</source>
        <translation>Niederschlag[mm]</translation>
    </message>
    <message id="Meteogr.STR16">
        <source>Windsee</source>
        <translation>Windsee</translation>
    </message>
    <message id="Meteogr.STR17">
        <source>m(rot)/Sek</source>
        <translation>m(rot)/Sek</translation>
    </message>
    <message id="Meteogr.STR18">
        <source>Dünung</source>
        <translation>Dünung</translation>
    </message>
    <message id="Meteogr.STR19">
        <source>Vorhersage vom: </source>
        <translation>Vorhersage vom: </translation>
    </message>
    <message id="Meteogr.STR2">
        <source>Keine Angaben zur Niederschlagsmenge</source>
        <translation>Keine Angaben zur Niederschlagsmenge</translation>
    </message>
    <message id="Meteogr.STR20">
        <source>HVN Velmarsystem</source>
        <translation>HVN Velmarsystem</translation>
    </message>
    <message id="Meteogr.STR21">
        <source>Böen[m/s]</source>
        <translation>Böen[m/s]</translation>
    </message>
    <message id="Meteogr.STR22">
        <source>Böen[bft]</source>
        <translation>Böen[bft]</translation>
    </message>
    <message id="Meteogr.STR3">
        <source>Böen[kt]</source>
        <translation>Böen[kt]</translation>
    </message>
    <message id="Meteogr.STR4">
        <source>Wetter</source>
        <translation>Wetter</translation>
    </message>
    <message id="Meteogr.STR5">
        <source>hohe[1/8]</source>
        <translation>hohe[1/8]</translation>
    </message>
    <message id="Meteogr.STR6">
        <source>mittlere[1/8]</source>
        <translation>mittlere[1/8]</translation>
    </message>
    <message id="Meteogr.STR7">
        <source>niedrige[1/8]</source>
        <translation>niedrige[1/8]</translation>
    </message>
    <message id="Meteogr.STR8">
        <source>Bewölkung</source>
        <translation>Bewölkung</translation>
    </message>
    <message id="Meteogr.STR9">
        <source>Wasser</source>
        <translation>Wasser</translation>
    </message>
    <message id="Meteogr.TBtn1.Hint">
        <source>zurück</source>
        <translation>zurück</translation>
    </message>
    <message id="Meteogr.TBtn2.Hint">
        <source>Drucken</source>
        <translation>Drucken</translation>
    </message>
    <message id="Meteogr.TBtn4.Hint">
        <source>Vorhersage als Text</source>
        <translation>Vorhersage als Text</translation>
    </message>
    <message id="Meteogr.Tbtn3.Hint">
        <source>Hilfe</source>
        <translation>Hilfe</translation>
    </message>
    <message id="Pics.FPics.Caption">
        <source>Karten und Satellitenbilder</source>
        <translation>Karten und Satellitenbilder</translation>
    </message>
    <message id="Pics.STR1">
        <source>Bodenanalyse</source>
        <translation>Bodenanalyse</translation>
    </message>
    <message id="Pics.STR10">
        <source>Wetterkarten /Eiskarte</source>
        <translation>Wetterkarten /Eiskarte</translation>
    </message>
    <message id="Pics.STR11">
        <source>Das Bild %1 ist beschädigt oder leer und kann nicht gezeigt werden.</source>
        <translation>Das Bild %1 ist beschädigt oder leer und kann nicht gezeigt werden.</translation>
    </message>
    <message id="Pics.STR2">
        <source>Vorhersage 1ter Tag</source>
        <translation>Vorhersage 1ter Tag</translation>
    </message>
    <message id="Pics.STR3">
        <source>Vorhersage 2ter Tag</source>
        <translation>Vorhersage 2ter Tag</translation>
    </message>
    <message id="Pics.STR4">
        <source>Vorhersage 3ter Tag</source>
        <translation>Vorhersage 3ter Tag</translation>
    </message>
    <message id="Pics.STR5">
        <source>Satellitenbild</source>
        <translation>Satellitenbild</translation>
    </message>
    <message id="Pics.STR6">
        <source>Satellitenfilm</source>
        <translation>Satellitenfilm</translation>
    </message>
    <message id="Pics.STR7">
        <source> zur Zeit nicht vorhanden</source>
        <translation> zur Zeit nicht vorhanden</translation>
    </message>
    <message id="Pics.STR8">
        <source>Eis-/Hurrikankarte</source>
        <translation>Eis-/Hurrikankarte</translation>
    </message>
    <message id="Pics.STR9">
        <source>Wetterkarten</source>
        <translation>Wetterkarten</translation>
    </message>
    <message id="Pics.TBFilm.Hint">
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message id="Pics.TBHelp.Hint">
        <source>Hilfe</source>
        <translation>Hilfe</translation>
    </message>
    <message id="Pics.TBNext.Hint">
        <source>Einzelbild</source>
        <translation>Einzelbild</translation>
    </message>
    <message id="Pics.TBPrint.Hint">
        <source>Drucken</source>
        <translation>Drucken</translation>
    </message>
    <message id="Pics.TBReturn.Hint">
        <source>zurück</source>
        <translation>zurück</translation>
    </message>
    <message id="Pics.TBSize.Hint">
        <source>ändert Größe</source>
        <translation>ändert Größe</translation>
    </message>
    <message id="Pics.TBStop.Hint">
        <source>Animation anhalten</source>
        <translation>Animation anhalten</translation>
    </message>
    <message id="Pkttxt.STR1">
        <source>V o r h e r s a g e  vom</source>
        <translation>V o r h e r s a g e  vom</translation>
    </message>
    <message id="Pkttxt.STR11">
        <source>Richt. kn Luft/Wasser  druck            der letzten 6 Std.</source>
        <translation>Richt. kn Luft/Wasser  druck            der letzten 6 Std.</translation>
    </message>
    <message id="Pkttxt.STR12">
        <source>Richt. m/s Luft/Wasser  druck            der letzten 6 Std.</source>
        <translation>Richt. m/s Luft/Wasser  druck            der letzten 6 Std.</translation>
    </message>
    <message id="Pkttxt.STR13">
        <source>Nur die ersten sechs Stationen der Liste können zum Drucken markiert werden.</source>
        <translation>Nur die ersten sechs Stationen der Liste können zum Drucken markiert werden.</translation>
    </message>
    <message id="Pkttxt.STR14">
        <source>Der Drucker ist belegt oder nicht bereit.</source>
        <translation>Der Drucker ist belegt oder nicht bereit.</translation>
    </message>
    <message id="Pkttxt.STR2">
        <source>M e l d u n g  vom</source>
        <translation>M e l d u n g  vom</translation>
    </message>
    <message id="Pkttxt.STR3">
        <source>Datum   Zeit     Wind    Temperatur  Luft  Bedeckung   Wetterverlauf &amp; Böen </source>
        <translation>Datum   Zeit     Wind    Temperatur  Luft  Bedeckung   Wetterverlauf &amp; Böen </translation>
    </message>
    <message id="Pkttxt.STR4">
        <source>Richt. Bft Luft/Wasser  druck            der letzten 6 Std.</source>
        <translation>Richt. Bft Luft/Wasser  druck            der letzten 6 Std.</translation>
    </message>
    <message id="Pkttxt.STR5">
        <source>                     S E E G A N G</source>
        <translation>                     S E E G A N G</translation>
    </message>
    <message id="Pkttxt.STR6">
        <source>Datum   Zeit    Windsee          Dünung        Gesamt</source>
        <translation>Datum   Zeit    Windsee          Dünung        Gesamt</translation>
    </message>
    <message id="Pkttxt.STR7">
        <source>             Richt. Höhe  Per.  Richt. Höhe Per   höhe </source>
        <translation>             Richt. Höhe  Per.  Richt. Höhe Per   höhe </translation>
    </message>
    <message id="Pkttxt.STR8">
        <source> mehr Stationen drucken: Taste ALT und auswählen</source>
        <translation> mehr Stationen drucken: Taste ALT und auswählen</translation>
    </message>
    <message id="Pkttxt.STR9">
        <source>Aktuelle Daten für ausgewählte Stationen</source>
        <translation>Aktuelle Daten für ausgewählte Stationen</translation>
    </message>
    <message id="Pkttxt.ToolButton1.Hint">
        <source>Hilfe</source>
        <translation>Hilfe</translation>
    </message>
    <message id="Pkttxt.ToolButton2.Hint">
        <source>Drucken</source>
        <translation>Drucken</translation>
    </message>
    <message id="Pkttxt.ToolButton3.Hint">
        <source>zurück</source>
        <translation>zurück</translation>
    </message>
    <message id="Pkttxt.ToolButton4.Hint">
        <source>Grafik</source>
        <translation>Grafik</translation>
    </message>
    <message id="Pkttxt.frmpkttxt.Caption">
        <source>Textvorhersagen für ausgewählte Stationen</source>
        <translation>Textvorhersagen für ausgewählte Stationen</translation>
    </message>
    <message id="RegOst.LBGebiete.Item0">
        <source>Lübecker Bucht</source>
        <translation>Lübecker Bucht</translation>
    </message>
    <message id="RegOst.LBGebiete.Item1">
        <source>Kieler Bucht</source>
        <translation>Kieler Bucht</translation>
    </message>
    <message id="RegOst.LBGebiete.Item2">
        <source>Südwestl. Ostsee</source>
        <translation>Südwestl. Ostsee</translation>
    </message>
    <message id="RegOst.LBGebiete.Item3">
        <source>Rügen Bornholm</source>
        <translation>Rügen Bornholm</translation>
    </message>
    <message id="RegOst.LBGebiete.Item4">
        <source>Rund Skagen</source>
        <translation>Rund Skagen</translation>
    </message>
    <message id="RegOst.LBGebiete.Item5">
        <source>Rund Fünen</source>
        <translation>Rund Fünen</translation>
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
        <translation>Marvindo Gebiete Ost</translation>
    </message>
    <message id="RegOstS.LBGebiete.Item0">
        <source>Marvindo 12</source>
        <translation>Marvindo 12</translation>
    </message>
    <message id="RegOstS.LBGebiete.Item1">
        <source>Adria Nord</source>
        <translation>Adria Nord</translation>
    </message>
    <message id="RegOstS.LBGebiete.Item2">
        <source>Adria Süd</source>
        <translation>Adria Süd</translation>
    </message>
    <message id="RegOstS.LBGebiete.Item3">
        <source>Adria West</source>
        <translation>Adria West</translation>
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
        <translation>Marvindo Gebiete Ost Südeuropa</translation>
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
        <translation>Westfriesische Inseln</translation>
    </message>
    <message id="RegWest.LBGebiete.Item6">
        <source>Deutsche Bucht</source>
        <translation>Deutsche Bucht</translation>
    </message>
    <message id="RegWest.LBGebiete.Item7">
        <source>Westl Jütland</source>
        <translation>Westl Jütland</translation>
    </message>
    <message id="RegWest.LBGebiete.Item8">
        <source>Marvindo 7</source>
        <translation>Marvindo 7</translation>
    </message>
    <message id="RegWest.RegWest.Caption">
        <source>Marvindo Gebiete West</source>
        <translation>Marvindo Gebiete West</translation>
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
        <translation>Balearen</translation>
    </message>
    <message id="RegWestS.LBGebiete.Item3">
        <source>Cote d'Azur</source>
        <translation>Cote d'Azur</translation>
    </message>
    <message id="RegWestS.LBGebiete.Item4">
        <source>Corse</source>
        <translation>Corse</translation>
    </message>
    <message id="RegWestS.LBGebiete.Item5">
        <source>Sardinien</source>
        <translation>Sardinien</translation>
    </message>
    <message id="RegWestS.LBGebiete.Item6">
        <source>Tyrrhenisches Meer</source>
        <translation>Tyrrhenisches Meer</translation>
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
        <translation>Marvindo Gebiete West Südeuropa</translation>
    </message>
    <message id="RegionalOst.LBGebiete.Item0">
        <source>OstseeWestteil</source>
        <translation>OstseeWestteil</translation>
    </message>
    <message id="RegionalOst.LBGebiete.Item1">
        <source>OstseeNordostteil</source>
        <translation>OstseeNordostteil</translation>
    </message>
    <message id="RegionalOst.LBGebiete.Item2">
        <source>Lindsor 1</source>
        <translation>Lindsor 1</translation>
    </message>
    <message id="RegionalOst.LBGebiete.Item3">
        <source>Skagerak</source>
        <translation>Skagerak</translation>
    </message>
    <message id="RegionalOst.LBGebiete.Item4">
        <source>Kattegatt</source>
        <translation>Kattegatt</translation>
    </message>
    <message id="RegionalOst.LBGebiete.Item5">
        <source>Westliche Ostsee</source>
        <translation>Westliche Ostsee</translation>
    </message>
    <message id="RegionalOst.LBGebiete.Item6">
        <source>Zentrale Ostsee</source>
        <translation>Zentrale Ostsee</translation>
    </message>
    <message id="RegionalOst.LBGebiete.Item7">
        <source>Nördliche Ostsee</source>
        <translation>Nördliche Ostsee</translation>
    </message>
    <message id="RegionalOst.LBGebiete.Item8">
        <source>Bottn. Meerbusen</source>
        <translation>Bottn. Meerbusen</translation>
    </message>
    <message id="RegionalOst.RegionalOst.Caption">
        <source>Gebiete Nordeuropa Ost</source>
        <translation>Gebiete Nordeuropa Ost</translation>
    </message>
    <message id="RegionalOstS.LBGebiete.Item0">
        <source>Adria</source>
        <translation>Adria</translation>
    </message>
    <message id="RegionalOstS.LBGebiete.Item1">
        <source>Ionisches Meer</source>
        <translation>Ionisches Meer</translation>
    </message>
    <message id="RegionalOstS.LBGebiete.Item2">
        <source>Malta</source>
        <translation>Malta</translation>
    </message>
    <message id="RegionalOstS.LBGebiete.Item3">
        <source>Ägäis</source>
        <translation>Ägäis</translation>
    </message>
    <message id="RegionalOstS.LBGebiete.Item4">
        <source>Kreta</source>
        <translation>Kreta</translation>
    </message>
    <message id="RegionalOstS.LBGebiete.Item5">
        <source>Golf von Antalya</source>
        <translation>Golf von Antalya</translation>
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
        <translation>Gebiete Südeuropa Ost</translation>
    </message>
    <message id="RegionalWest.LBGebiete.Item0">
        <source>Keltische See</source>
        <translation>Keltische See</translation>
    </message>
    <message id="RegionalWest.LBGebiete.Item1">
        <source>Irland</source>
        <translation>Irland</translation>
    </message>
    <message id="RegionalWest.LBGebiete.Item2">
        <source>Orkneys</source>
        <translation>Orkneys</translation>
    </message>
    <message id="RegionalWest.LBGebiete.Item3">
        <source>Westl Norwegen</source>
        <translation>Westl Norwegen</translation>
    </message>
    <message id="RegionalWest.LBGebiete.Item4">
        <source>Mittl Nordsee</source>
        <translation>Mittl Nordsee</translation>
    </message>
    <message id="RegionalWest.LBGebiete.Item5">
        <source>Engl Kanal</source>
        <translation>Engl Kanal</translation>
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
        <translation>Gebiete Nordeuropa West</translation>
    </message>
    <message id="RegionalWestS.LBGebiete.Item0">
        <source>Biskaya</source>
        <translation>Biskaya</translation>
    </message>
    <message id="RegionalWestS.LBGebiete.Item1">
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message id="RegionalWestS.LBGebiete.Item2">
        <source>Kanaren</source>
        <translation>Kanaren</translation>
    </message>
    <message id="RegionalWestS.LBGebiete.Item3">
        <source>Alboran Meer</source>
        <translation>Alboran Meer</translation>
    </message>
    <message id="RegionalWestS.LBGebiete.Item4">
        <source>Balearen</source>
        <translation>Balearen</translation>
    </message>
    <message id="RegionalWestS.LBGebiete.Item5">
        <source>Korsika</source>
        <translation>Korsika</translation>
    </message>
    <message id="RegionalWestS.LBGebiete.Item6">
        <source>Tyrrhenisches Meer</source>
        <translation>Tyrrhenisches Meer</translation>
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
        <translation>Gebiete  Südeuropa West</translation>
    </message>
    <message id="Regions.Label1.Caption">
        <source>Die tatsächliche Lage und Größe der Gebiete kann von den hier gezeigten abweichen!</source>
        <translation>Die tatsächliche Lage und Größe der Gebiete kann von den hier gezeigten abweichen!</translation>
    </message>
    <message id="Regions.Label1South.Caption">
        <source>Die tatsächliche Lage und Größe der Gebiete kann von den hier gezeigten Daten abweichen!</source>
        <translation>Die tatsächliche Lage und Größe der Gebiete kann von den hier gezeigten Daten abweichen!</translation>
    </message>
    <message id="Regions.STR1">
        <source>Kein Gebiet gewählt</source>
        <translation>Kein Gebiet gewählt</translation>
    </message>
    <message id="Regions.TBSchliessen.Caption">
        <source>Schliessen</source>
        <translation>Schliessen</translation>
    </message>
    <message id="Regions.TBSchliessen.Hint">
        <source>Übernimmt und beendet Auswahl</source>
        <translation>Übernimmt und beendet Auswahl</translation>
    </message>
    <message id="RouteEdit.STR1">
        <source>Es sind noch keine Strecken gespeichert.</source>
        <translation>Es sind noch keine Strecken gespeichert.</translation>
    </message>
    <message id="RouteEdit.STR10">
        <source>Die Datei %1 ist zu groß für eine Route.</source>
        <translation>Die Datei %1 ist zu groß für eine Route.</translation>
    </message>
    <message id="RouteEdit.STR11">
        <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message id="RouteEdit.STR12">
        <source>Route gesichert unter: %1</source>
        <translation>Route gesichert unter: %1</translation>
    </message>
    <message id="RouteEdit.STR13">
        <source>GPX-Dateien (*.gpx);;Alle Dateien (*)</source>
        <translation>GPX-Dateien (*.gpx);;Alle Dateien (*)</translation>
    </message>
    <message id="RouteEdit.STR14">
        <source>12 Wegpunkte: die Strecke ist vollständig.</source>
        <translation>12 Wegpunkte: die Strecke ist vollständig.</translation>
    </message>
    <message id="RouteEdit.STR15">
        <source>Route importieren</source>
        <translation>Route importieren</translation>
    </message>
    <message id="RouteEdit.STR16">
        <source>Route exportieren</source>
        <translation>Route exportieren</translation>
    </message>
    <message id="RouteEdit.STR2">
        <source>Die Strecken-Datenbank ist nicht verfügbar; Strecken können nicht geladen oder gesichert werden.</source>
        <translation>Die Strecken-Datenbank ist nicht verfügbar; Strecken können nicht geladen oder gesichert werden.</translation>
    </message>
    <message id="RouteEdit.STR20">
        <source>unter Motor: unter Segeln weniger als %1 kn</source>
        <translation>unter Motor: unter Segeln weniger als %1 kn</translation>
    </message>
    <message id="RouteEdit.STR21">
        <source>gegen den Wind: Windeinfallswinkel %1° (unter 40°)</source>
        <translation>gegen den Wind: Windeinfallswinkel %1° (unter 40°)</translation>
    </message>
    <message id="RouteEdit.STR22">
        <source>nach dem Ende der Vorhersage (letzter Termin %1)</source>
        <translation>nach dem Ende der Vorhersage (letzter Termin %1)</translation>
    </message>
    <message id="RouteEdit.STR23">
        <source>keine Vorhersagestation in Reichweite (nächste %1 sm entfernt)</source>
        <translation>keine Vorhersagestation in Reichweite (nächste %1 sm entfernt)</translation>
    </message>
    <message id="RouteEdit.STR24">
        <source>keine Vorhersagestation in Reichweite</source>
        <translation>keine Vorhersagestation in Reichweite</translation>
    </message>
    <message id="RouteEdit.STR25">
        <source>Wind an der Station fehlt</source>
        <translation>Wind an der Station fehlt</translation>
    </message>
    <message id="RouteEdit.STR3">
        <source>Die Datei %1 kann nicht gelesen werden: %2</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message id="RouteEdit.STR30">
        <source>Wegpunkt mit Wetter</source>
        <translation>Wegpunkt mit Wetter</translation>
    </message>
    <message id="RouteEdit.STR31">
        <source>ohne Wetter (keine Station, Wind fehlt)</source>
        <translation>ohne Wetter (keine Station, Wind fehlt)</translation>
    </message>
    <message id="RouteEdit.STR32">
        <source>nach dem Ende der Vorhersage</source>
        <translation>nach dem Ende der Vorhersage</translation>
    </message>
    <message id="RouteEdit.STR33">
        <source>sm / kn unter Segeln</source>
        <translation>sm / kn unter Segeln</translation>
    </message>
    <message id="RouteEdit.STR34">
        <source>unter Motor</source>
        <translation>unter Motor</translation>
    </message>
    <message id="RouteEdit.STR35">
        <source>Vorhersage für %1</source>
        <translation>Vorhersage für %1</translation>
    </message>
    <message id="RouteEdit.STR36">
        <source>Abfahrten vergleichen</source>
        <translation>Abfahrten vergleichen</translation>
    </message>
    <message id="RouteEdit.STR37">
        <source>Abfahrt</source>
        <translation>Abfahrt</translation>
    </message>
    <message id="RouteEdit.STR38">
        <source>Ankunft</source>
        <translation>Ankunft</translation>
    </message>
    <message id="RouteEdit.STR39">
        <source>Dauer [h]</source>
        <translation>Dauer [h]</translation>
    </message>
    <message id="RouteEdit.STR4">
        <source>Die Datei %1 ist keine gültige GPX-Datei (Zeile %2: %3). Die Strecke bleibt unverändert.</source>
        <translation>Die Datei %1 ist keine gültige GPX-Datei (Zeile %2: %3). Die Strecke bleibt unverändert.</translation>
    </message>
    <message id="RouteEdit.STR40">
        <source>max. Wind [kn]</source>
        <translation>max. Wind [kn]</translation>
    </message>
    <message id="RouteEdit.STR41">
        <source>max. Böen [kn]</source>
        <translation>max. Böen [kn]</translation>
    </message>
    <message id="RouteEdit.STR42">
        <source>max. Wellen [m]</source>
        <translation>max. Wellen [m]</translation>
    </message>
    <message id="RouteEdit.STR43">
        <source>Schläge unter Motor</source>
        <translation>Schläge unter Motor</translation>
    </message>
    <message id="RouteEdit.STR44">
        <source>Schläge nach Vorhersage</source>
        <translation>Schläge nach Vorhersage</translation>
    </message>
    <message id="RouteEdit.STR45">
        <source>Bestwert</source>
        <translation>Bestwert</translation>
    </message>
    <message id="RouteEdit.STR46">
        <source>schnellste</source>
        <translation>schnellste</translation>
    </message>
    <message id="RouteEdit.STR47">
        <source>wenigster Wind</source>
        <translation>wenigster Wind</translation>
    </message>
    <message id="RouteEdit.STR48">
        <source>Abfahrt alle</source>
        <translation>Abfahrt alle</translation>
    </message>
    <message id="RouteEdit.STR49">
        <source>Drucken</source>
        <translation>Drucken</translation>
    </message>
    <message id="RouteEdit.STR5">
        <source>Die Datei %1 enthält keine Route (&lt;rte&gt; mit Routenpunkten). Die Strecke bleibt unverändert.</source>
        <translation>Die Datei %1 enthält keine Route (&lt;rte&gt; mit Routenpunkten). Die Strecke bleibt unverändert.</translation>
    </message>
    <message id="RouteEdit.STR50">
        <source>CSV sichern</source>
        <translation>CSV sichern</translation>
    </message>
    <message id="RouteEdit.STR51">
        <source>zurück</source>
        <translation>zurück</translation>
    </message>
    <message id="RouteEdit.STR52">
        <source>Die Werte gelten an den Wegpunkten. Ankunft in Klammern: die Strecke endet nach der Vorhersage. Ein Klick auf eine Zeile setzt diese Abfahrt.</source>
        <translation>Die Werte gelten an den Wegpunkten. Ankunft in Klammern: die Strecke endet nach der Vorhersage. Ein Klick auf eine Zeile setzt diese Abfahrt.</translation>
    </message>
    <message id="RouteEdit.STR53">
        <source>Vorhersage vom %1, %2 Wegpunkte, %3 sm</source>
        <translation>Vorhersage vom %1, %2 Wegpunkte, %3 sm</translation>
    </message>
    <message id="RouteEdit.STR54">
        <source>Der Drucker ist belegt oder nicht bereit.</source>
        <translation>Der Drucker ist belegt oder nicht bereit.</translation>
    </message>
    <message id="RouteEdit.STR55">
        <source>CSV-Dateien (*.csv);;Alle Dateien (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message id="RouteEdit.STR56">
        <source>Abfahrten gesichert unter: %1</source>
        <translation>Abfahrten gesichert unter: %1</translation>
    </message>
    <message id="RouteEdit.STR6">
        <source>In der Datei %1, Zeile %2, fehlt einem Routenpunkt "lat" oder "lon". Die Strecke bleibt unverändert.</source>
        <translation>In der Datei %1, Zeile %2, fehlt einem Routenpunkt "lat" oder "lon". Die Strecke bleibt unverändert.</translation>
    </message>
    <message id="RouteEdit.STR60">
        <source>Es können höchstens %1 Stationen gewählt werden; entfernen Sie zuerst eine (rechte Maustaste auf die Station).</source>
        <translation>Es können höchstens %1 Stationen gewählt werden; entfernen Sie zuerst eine (rechte Maustaste auf die Station).</translation>
    </message>
    <message id="RouteEdit.STR61">
        <source>Wahl der gewünschten Stationen</source>
        <translation>Wahl der gewünschten Stationen</translation>
    </message>
    <message id="RouteEdit.STR7">
        <source>In der Datei %1, Zeile %2, hat ein Routenpunkt ungültige Koordinaten (Breite -90…90, Länge -180…180). Die Strecke bleibt unverändert.</source>
        <translation>In der Datei %1, Zeile %2, hat ein Routenpunkt ungültige Koordinaten (Breite -90…90, Länge -180…180). Die Strecke bleibt unverändert.</translation>
    </message>
    <message id="RouteEdit.STR8">
        <source>Die Route in %1 hat nur %2 Punkt; eine Strecke braucht mindestens zwei.</source>
        <translation>Die Route in %1 hat nur %2 Punkt; eine Strecke braucht mindestens zwei.</translation>
    </message>
    <message id="RouteEdit.STR9">
        <source>Die Route in %1 hat %2 Punkte; eine Strecke kann höchstens %3 Wegpunkte haben. Kürzen Sie die Route im anderen Programm.</source>
        <translation>Die Route in %1 hat %2 Punkte; eine Strecke kann höchstens %3 Wegpunkte haben. Kürzen Sie die Route im anderen Programm.</translation>
    </message>
    <message id="Routen.STR1">
        <source>Routenplanung</source>
        <translation>Routenplanung</translation>
    </message>
    <message id="Routen.STR2">
        <source>Hilfe</source>
        <translation>Hilfe</translation>
    </message>
    <message id="Routen.STR3">
        <source>Drucker</source>
        <translation>Drucker</translation>
    </message>
    <message id="Routen.STR4">
        <source>zurück</source>
        <translation>zurück</translation>
    </message>
    <message id="Routen.STR5">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="Routen.STR6">
        <source>Vorhersage vom:</source>
        <translation>Vorhersage vom:</translation>
    </message>
    <message id="Routen.STR7">
        <source>HVN Wetterdiagramme entlang der Strecke</source>
        <translation>HVN Wetterdiagramme entlang der Strecke</translation>
    </message>
    <message id="Routen.STR8">
        <source>Stationen an der Strecke</source>
        <translation>Stationen an der Strecke</translation>
    </message>
    <message id="SunMoon.Label11.Caption">
        <source>Alle Zeiten in UTC</source>
        <translation>Alle Zeiten in UTC</translation>
    </message>
    <message id="SunMoon.LbDaylight.Caption">
        <source>Tageslänge</source>
        <translation>Tageslänge</translation>
    </message>
    <message id="SunMoon.LbFullNextCaption.Caption">
        <source>nächster</source>
        <translation>nächster</translation>
    </message>
    <message id="SunMoon.LbFullmoon.Caption">
        <source>Vollmond</source>
        <translation>Vollmond</translation>
    </message>
    <message id="SunMoon.LbMoonrise.Caption">
        <source>Mondaufgang</source>
        <translation>Mondaufgang</translation>
    </message>
    <message id="SunMoon.LbMoonset.Caption">
        <source>Monduntergang</source>
        <translation>Monduntergang</translation>
    </message>
    <message id="SunMoon.LbNewNextCaption.Caption">
        <source>nächster</source>
        <translation>nächster</translation>
    </message>
    <message id="SunMoon.LbNewmoon.Caption">
        <source>Neumond</source>
        <translation>Neumond</translation>
    </message>
    <message id="SunMoon.LbSunrise.Caption">
        <source>Sonnenaufgang</source>
        <translation>Sonnenaufgang</translation>
    </message>
    <message id="SunMoon.LbSunset.Caption">
        <source>Sonnenuntergang</source>
        <translation>Sonnenuntergang</translation>
    </message>
    <message id="SunMoon.LbTwilight.Caption">
        <source>Dämmerung (bürgerliche)</source>
        <translation>Dämmerung (bürgerliche)</translation>
    </message>
    <message id="SunMoon.LbTwilightEnd.Caption">
        <source>Ende der Dämmerung</source>
        <translation>Ende der Dämmerung</translation>
    </message>
    <message id="SunMoon.STR1">
        <source>Mondphase: zunehmend   </source>
        <translation>Mondphase: zunehmend   </translation>
    </message>
    <message id="SunMoon.STR2">
        <source>Mondphase: abnehmend  </source>
        <translation>Mondphase: abnehmend  </translation>
    </message>
    <message id="SunMoon.STR3">
        <source>Polartag</source>
        <translation>Polartag</translation>
    </message>
    <message id="SunMoon.STR4">
        <source>Polarnacht</source>
        <translation>Polarnacht</translation>
    </message>
    <message id="SunMoon.STR5">
        <source>--:--</source>
        <translation>--:--</translation>
    </message>
    <message id="SunMoon.STR6">
        <source>keine Nacht</source>
        <translation>keine Nacht</translation>
    </message>
    <message id="SunMoon.STR7">
        <source>über dem Horizont</source>
        <translation>über dem Horizont</translation>
    </message>
    <message id="SunMoon.STR8">
        <source>unter dem Horizont</source>
        <translation>unter dem Horizont</translation>
    </message>
    <message id="SunMoon.SpeedButton1.Caption">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="SunMoon.SpeedButton1.Hint">
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message id="SunMoon.SunMoon.Caption">
        <source>Sonne Mond</source>
        <translation>Sonne Mond</translation>
    </message>
    <message id="TableStore.STR1">
        <source>Die Datenbank der Strecken und Fähren (%1) war beschädigt oder gehört zu einem anderen Programm. Sie wurde als %2 aufbewahrt; eine neue, leere Datenbank wurde angelegt.</source>
        <translation>Die Datenbank der Strecken und Fähren (%1) war beschädigt oder gehört zu einem anderen Programm. Sie wurde als %2 aufbewahrt; eine neue, leere Datenbank wurde angelegt.</translation>
    </message>
    <message id="TableStore.STR2">
        <source>Die Datenbank der Strecken und Fähren (%1) ist von einem anderen Programm gesperrt. Sie bleibt unverändert; Strecken und Fähren sind in dieser Sitzung nicht verfügbar.</source>
        <translation>Die Datenbank der Strecken und Fähren (%1) ist von einem anderen Programm gesperrt. Sie bleibt unverändert; Strecken und Fähren sind in dieser Sitzung nicht verfügbar.</translation>
    </message>
    <message id="TableStore.STR3">
        <source>Die Datenbank der Strecken und Fähren (%1) kann nicht geöffnet werden: %2. Die Datei bleibt unverändert.</source>
        <translation>Die Datenbank der Strecken und Fähren (%1) kann nicht geöffnet werden: %2. Die Datei bleibt unverändert.</translation>
    </message>
    <message id="TableStore.STR4">
        <source>Die Datenbank der Strecken und Fähren (%1) ist schreibgeschützt. Strecken und Fähren können gelesen, aber nicht gesichert werden.</source>
        <translation>Die Datenbank der Strecken und Fähren (%1) ist schreibgeschützt. Strecken und Fähren können gelesen, aber nicht gesichert werden.</translation>
    </message>
    <message id="TableStore.STR5">
        <source>Der Datensatz konnte nicht gespeichert werden: %1</source>
        <translation>Der Datensatz konnte nicht gespeichert werden: %1</translation>
    </message>
    <message id="TableStore.STR6">
        <source>Die Datenbank der Strecken und Fähren (%1) ist beschädigt (%2) und konnte nicht beiseitegelegt werden. Die Datei bleibt unverändert.</source>
        <translation>Die Datenbank der Strecken und Fähren (%1) ist beschädigt (%2) und konnte nicht beiseitegelegt werden. Die Datei bleibt unverändert.</translation>
    </message>
    <message id="TableStore.STR7">
        <source>die Datenbank ist schreibgeschützt</source>
        <translation>die Datenbank ist schreibgeschützt</translation>
    </message>
    <message id="TableStore.STR8">
        <source>Die Tabelle kann nicht gelesen werden: %1</source>
        <translation>Die Tabelle kann nicht gelesen werden: %1</translation>
    </message>
    <message id="Texte.AlleSeiten1.Caption">
        <source>Alle Seiten</source>
        <translation>Alle Seiten</translation>
    </message>
    <message id="Texte.AlleSeiten1.Hint">
        <source>Ausdruck aller Seiten - schnell</source>
        <translation>Ausdruck aller Seiten - schnell</translation>
    </message>
    <message id="Texte.EinzelneSeiten1.Caption">
        <source>Einzelne Seiten</source>
        <translation>Einzelne Seiten</translation>
    </message>
    <message id="Texte.EinzelneSeiten1.Hint">
        <source>Möglichkeit, einzelne Seiten zu drucken -langsam</source>
        <translation>Möglichkeit, einzelne Seiten zu drucken -langsam</translation>
    </message>
    <message id="Texte.MittelfristOst.Caption">
        <source>Mittelfristvorhersage Ostteil</source>
        <translation>Mittelfristvorhersage Ostteil</translation>
    </message>
    <message id="Texte.MittelfristOst.Hint">
        <source>5 Tage Vorhersage/Ostteil</source>
        <translation>5 Tage Vorhersage/Ostteil</translation>
    </message>
    <message id="Texte.MittelfristWest.Caption">
        <source>Mittelfrist Westteil</source>
        <translation>Mittelfrist Westteil</translation>
    </message>
    <message id="Texte.MittelfristWest.Hint">
        <source>5 Tage Vorhersage/Westteil</source>
        <translation>5 Tage Vorhersage/Westteil</translation>
    </message>
    <message id="Texte.Nordeuropa1.Caption">
        <source>&amp;Nordeuropa</source>
        <translation>&amp;Nordeuropa</translation>
    </message>
    <message id="Texte.STR1">
        <source>Wetterentwicklung</source>
        <translation>Wetterentwicklung</translation>
    </message>
    <message id="Texte.STR10">
        <source>Südeuropa</source>
        <translation>Südeuropa</translation>
    </message>
    <message id="Texte.STR11">
        <source>Aktuelle Meldungen</source>
        <translation>Aktuelle Meldungen</translation>
    </message>
    <message id="Texte.STR12">
        <source>Vorhersagen</source>
        <translation>Vorhersagen</translation>
    </message>
    <message id="Texte.STR15">
        <source>Wetterlage und -entwicklung</source>
        <translation>Wetterlage und -entwicklung</translation>
    </message>
    <message id="Texte.STR16">
        <source>Mittelfrist Westteil</source>
        <translation>Mittelfrist Westteil</translation>
    </message>
    <message id="Texte.STR17">
        <source>Mittelfrist Ostteil</source>
        <translation>Mittelfrist Ostteil</translation>
    </message>
    <message id="Texte.STR18">
        <source>5 - Tage Vorhersage/Westteil</source>
        <translation>5 - Tage Vorhersage/Westteil</translation>
    </message>
    <message id="Texte.STR19">
        <source>5 - Tage Vorhersage/Ostteil</source>
        <translation>5 - Tage Vorhersage/Ostteil</translation>
    </message>
    <message id="Texte.STR2">
        <source>Ausgewählte Küstenstationen</source>
        <translation>Ausgewählte Küstenstationen</translation>
    </message>
    <message id="Texte.STR20">
        <source>Datei nicht gefunden oder keine Information vorhanden</source>
        <translation>Datei nicht gefunden oder keine Information vorhanden</translation>
    </message>
    <message id="Texte.STR23">
        <source>Zusatzinformationen</source>
        <translation>Zusatzinformationen</translation>
    </message>
    <message id="Texte.STR24">
        <source>Ergänzende Informationen, z.B. über Hurrikane</source>
        <translation>Ergänzende Informationen, z.B. über Hurrikane</translation>
    </message>
    <message id="Texte.STR3">
        <source>Warnhinweise</source>
        <translation>Warnhinweise</translation>
    </message>
    <message id="Texte.STR4">
        <source>Wetterentwicklung</source>
        <translation>Wetterentwicklung</translation>
    </message>
    <message id="Texte.STR5">
        <source>Küstenstationen</source>
        <translation>Küstenstationen</translation>
    </message>
    <message id="Texte.STR6">
        <source>Warnungen</source>
        <translation>Warnungen</translation>
    </message>
    <message id="Texte.STR7">
        <source>Wetterlage</source>
        <translation>Wetterlage</translation>
    </message>
    <message id="Texte.STR8">
        <source>Mittelfrist</source>
        <translation>Mittelfrist</translation>
    </message>
    <message id="Texte.STR9">
        <source>Nordeuropa</source>
        <translation>Nordeuropa</translation>
    </message>
    <message id="Texte.Sdeuropa1.Caption">
        <source>&amp;Südeuropa</source>
        <translation>&amp;Südeuropa</translation>
    </message>
    <message id="Texte.Texte.Caption">
        <source>Informationen als Text</source>
        <translation>Informationen als Text</translation>
    </message>
    <message id="Texte.ToolButton1.Hint">
        <source>Hilfe</source>
        <translation>Hilfe</translation>
    </message>
    <message id="Texte.ToolButton2.Hint">
        <source>Drucken</source>
        <translation>Drucken</translation>
    </message>
    <message id="Texte.ToolButton3.Hint">
        <source>zurück</source>
        <translation>zurück</translation>
    </message>
    <message id="Texte.ToolButton4.Hint">
        <source>Region wählen</source>
        <translation>Region wählen</translation>
    </message>
    <message id="Texte.Warnungen.Caption">
        <source>Warnungen</source>
        <translation>Warnungen</translation>
    </message>
    <message id="Texte.Warnungen.Hint">
        <source>Warnhinweise</source>
        <translation>Warnhinweise</translation>
    </message>
    <message id="Texte.Wasserstand.Caption">
        <source>Wasserstand</source>
        <translation>Wasserstand</translation>
    </message>
    <message id="Texte.Wetterlage.Caption">
        <source>Wetterlage</source>
        <translation>Wetterlage</translation>
    </message>
    <message id="Texte.Wetterlage.Hint">
        <source>Wetterlage und Entwicklung</source>
        <translation>Wetterlage und Entwicklung</translation>
    </message>
    <message id="Texte.Wettermeldungen.Caption">
        <source>Wettermeldungen</source>
        <translation>Wettermeldungen</translation>
    </message>
    <message id="Texte.Wettermeldungen.Hint">
        <source>Letzten Wettermeldungen</source>
        <translation>Letzten Wettermeldungen</translation>
    </message>
    <message id="Texte.Zusatzinformation.Caption">
        <source>Zusatzinformation</source>
        <translation>Zusatzinformation</translation>
    </message>
    <message id="Texte.Zusatzinformation.Hint">
        <source>Ergänzenden Information</source>
        <translation>Ergänzenden Information</translation>
    </message>
    <message id="TransferWindow.Abbrechen1.Caption">
        <source>Abbruch</source>
        <translation>Abbruch</translation>
    </message>
    <message id="TransferWindow.BadName">
        <source>Ungültiger Paketname: %1</source>
        <translation>Ungültiger Paketname: %1</translation>
    </message>
    <message id="TransferWindow.Beenden1.Caption">
        <source>Schliessen</source>
        <translation>Schliessen</translation>
    </message>
    <message id="TransferWindow.Call1.Caption">
        <source>Anruf</source>
        <translation>Anruf</translation>
    </message>
    <message id="TransferWindow.DFEintrag1.Caption">
        <source>DFÜ Eintrag</source>
        <translation>DFÜ Eintrag</translation>
    </message>
    <message id="TransferWindow.DeleteEntry.Caption">
        <source>Eintrag löschen</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message id="TransferWindow.DialUpMissing">
        <source>Kein DFÜ-Dienst (NetworkManager) vorhanden.</source>
        <translation>Kein DFÜ-Dienst (NetworkManager) vorhanden.</translation>
    </message>
    <message id="TransferWindow.DiskFull">
        <source>Fehler beim herunterladen. Die Datei konnte nicht geschrieben werden (Datenträger voll?).</source>
        <translation>Fehler beim herunterladen. Die Datei konnte nicht geschrieben werden (Datenträger voll?).</translation>
    </message>
    <message id="TransferWindow.Download1.Caption">
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message id="TransferWindow.EditEntry.Caption">
        <source>Eintrag bearbeiten</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
    <message id="TransferWindow.FTP1.Caption">
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message id="TransferWindow.FTPLoggOut.Caption">
        <source>Trennen</source>
        <translation>Trennen</translation>
    </message>
    <message id="TransferWindow.FTPLogin.Caption">
        <source>Verbinden</source>
        <translation>Verbinden</translation>
    </message>
    <message id="TransferWindow.Form.Caption">
        <source>FTPServer HVN</source>
        <translation>FTPServer HVN</translation>
    </message>
    <message id="TransferWindow.Hangup1.Caption">
        <source>Auflegen</source>
        <translation>Auflegen</translation>
    </message>
    <message id="TransferWindow.Label1.Caption">
        <source>Verbunden mit</source>
        <translation>Verbunden mit</translation>
    </message>
    <message id="TransferWindow.Label4.Caption">
        <source>Telefonbucheintrag</source>
        <translation>Telefonbucheintrag</translation>
    </message>
    <message id="TransferWindow.NewEntry.Caption">
        <source>Neuer Eintrag</source>
        <translation>Neuer Eintrag</translation>
    </message>
    <message id="TransferWindow.ProxyFormUnknown">
        <source>Unbekanntes Proxy-Protokoll %1: wählen Sie 1 bis 6 unter Konfig|Proxy.</source>
        <translation>Unbekanntes Proxy-Protokoll %1: wählen Sie 1 bis 6 unter Konfig|Proxy.</translation>
    </message>
    <message id="TransferWindow.STR1">
        <source>Verbindet mit dem Datenserver</source>
        <translation>Verbindet mit dem Datenserver</translation>
    </message>
    <message id="TransferWindow.STR10">
        <source>Zugang zum FTP Server erlaubt.</source>
        <translation>Zugang zum FTP Server erlaubt.</translation>
    </message>
    <message id="TransferWindow.STR11">
        <source>Herunterladen von: </source>
        <translation>Herunterladen von: </translation>
    </message>
    <message id="TransferWindow.STR12">
        <source>Fehler beim herunterladen.</source>
        <translation>Fehler beim herunterladen.</translation>
    </message>
    <message id="TransferWindow.STR13">
        <source>Host gefunden.</source>
        <translation>Host gefunden.</translation>
    </message>
    <message id="TransferWindow.STR14">
        <source>Prüft Benutzerkennung</source>
        <translation>Prüft Benutzerkennung</translation>
    </message>
    <message id="TransferWindow.STR15">
        <source>Benutzerkennung ok</source>
        <translation>Benutzerkennung ok</translation>
    </message>
    <message id="TransferWindow.STR16">
        <source>Angeforderte Datei nicht gefunden. Prüfen Sie die Auswahl in &lt;Wahl des Datengebietes&gt;. Klicken Sie auf den mittleren Knopf, falls Ihre Daten nicht in West/Ost aufgeteilt sind .</source>
        <translation>Angeforderte Datei nicht gefunden. Prüfen Sie die Auswahl in &lt;Wahl des Datengebietes&gt;. Klicken Sie auf den mittleren Knopf, falls Ihre Daten nicht in West/Ost aufgeteilt sind .</translation>
    </message>
    <message id="TransferWindow.STR17">
        <source>Westteil</source>
        <translation>Westteil</translation>
    </message>
    <message id="TransferWindow.STR18">
        <source>Ostteil</source>
        <translation>Ostteil</translation>
    </message>
    <message id="TransferWindow.STR19">
        <source>Ost-  Westteil</source>
        <translation>Ost-  Westteil</translation>
    </message>
    <message id="TransferWindow.STR2">
        <source>Eingeloggt</source>
        <translation>Eingeloggt</translation>
    </message>
    <message id="TransferWindow.STR20">
        <source>Menü: &lt;FTP | Verbinden&gt; wählen</source>
        <translation>Menü: &lt;FTP | Verbinden&gt; wählen</translation>
    </message>
    <message id="TransferWindow.STR21">
        <source>Serververbindung fertig für &lt;FTP | Download&gt;</source>
        <translation>Serververbindung fertig für &lt;FTP | Download&gt;</translation>
    </message>
    <message id="TransferWindow.STR22">
        <source>Wahl/Bearbeiten des DFÜ Eintrags</source>
        <translation>Wahl/Bearbeiten des DFÜ Eintrags</translation>
    </message>
    <message id="TransferWindow.STR24">
        <source> Verbindung konnte nicht hergestellt werden. Prüfen Sie Benutzerdaten</source>
        <translation> Verbindung konnte nicht hergestellt werden. Prüfen Sie Benutzerdaten</translation>
    </message>
    <message id="TransferWindow.STR25">
        <source>Fehlerhafte Logindaten! Prüfen Sie Ihre Zugangsdaten.</source>
        <translation>Fehlerhafte Logindaten! Prüfen Sie Ihre Zugangsdaten.</translation>
    </message>
    <message id="TransferWindow.STR26">
        <source>Stellt Verbindung her</source>
        <translation>Stellt Verbindung her</translation>
    </message>
    <message id="TransferWindow.STR27">
        <source>Verbindung hergestellt</source>
        <translation>Verbindung hergestellt</translation>
    </message>
    <message id="TransferWindow.STR28">
        <source>Öffnet Schnittstelle</source>
        <translation>Öffnet Schnittstelle</translation>
    </message>
    <message id="TransferWindow.STR29">
        <source>Schnittstelle geöffnet</source>
        <translation>Schnittstelle geöffnet</translation>
    </message>
    <message id="TransferWindow.STR30">
        <source>Menü: &lt;FTP | Trennen&gt; wählen</source>
        <translation>Menü: &lt;FTP | Trennen&gt; wählen</translation>
    </message>
    <message id="TransferWindow.STR31">
        <source>DFÜ Verbindung jetzt schliessen?</source>
        <translation>DFÜ Verbindung jetzt schliessen?</translation>
    </message>
    <message id="TransferWindow.STR32">
        <source>FTP Verbindung geschlossen</source>
        <translation>FTP Verbindung geschlossen</translation>
    </message>
    <message id="TransferWindow.STR34">
        <source>PROXY: User und/oder Passwort fehlt.</source>
        <translation>PROXY: User und/oder Passwort fehlt.</translation>
    </message>
    <message id="TransferWindow.STR35">
        <source> Reoxy Verbindung konnte nicht hergestellt werden. Prüfen Sie Benutzerdaten</source>
        <translation> Reoxy Verbindung konnte nicht hergestellt werden. Prüfen Sie Benutzerdaten</translation>
    </message>
    <message id="TransferWindow.STR36">
        <source>Fehlerhafte Logindaten! Prüfen Sie Ihre PROXY Zugangsdaten und das gewählte Protokoll.</source>
        <translation>Fehlerhafte Logindaten! Prüfen Sie Ihre PROXY Zugangsdaten und das gewählte Protokoll.</translation>
    </message>
    <message id="TransferWindow.STR4">
        <source>Transfer erfolgreich</source>
        <translation>Transfer erfolgreich</translation>
    </message>
    <message id="TransferWindow.STR5">
        <source>Ausgeloggt</source>
        <translation>Ausgeloggt</translation>
    </message>
    <message id="TransferWindow.STR6">
        <source>DFÜ Verbindung getrennt</source>
        <translation>DFÜ Verbindung getrennt</translation>
    </message>
    <message id="TransferWindow.STR7">
        <source>Verbindung manuell herstellen</source>
        <translation>Verbindung manuell herstellen</translation>
    </message>
    <message id="TransferWindow.STR8">
        <source>Ist die Verbindung zum WWW (Provider/Netz) offen?</source>
        <translation>Ist die Verbindung zum WWW (Provider/Netz) offen?</translation>
    </message>
    <message id="TransferWindow.STR9">
        <source>Verbunden mit: </source>
        <translation>Verbunden mit: </translation>
    </message>
    <message id="TransferWindow.SizeMismatch">
        <source>Fehler beim herunterladen. Die Datei ist unvollständig (%1 von %2 Bytes).</source>
        <translation>Fehler beim herunterladen. Die Datei ist unvollständig (%1 von %2 Bytes).</translation>
    </message>
    <message id="TransferWindow.Waehlen.Caption">
        <source>Wählen</source>
        <translation>Wählen</translation>
    </message>
    <message id="TransferWindow.ZipDamaged">
        <source>Fehler beim herunterladen. Das Archiv %1 ist unvollständig.</source>
        <translation>Fehler beim herunterladen. Das Archiv %1 ist unvollständig.</translation>
    </message>
    <message id="TxtPrev.TBtnclose.Caption">
        <source>schliessen</source>
        <translation>schliessen</translation>
    </message>
    <message id="TxtPrev.TBtnclose.Hint">
        <source>zurück</source>
        <translation>zurück</translation>
    </message>
    <message id="TxtPrev.TBtnnextpage.Caption">
        <source>vor</source>
        <translation>vor</translation>
    </message>
    <message id="TxtPrev.TBtnnextpage.Hint">
        <source>Seite vor</source>
        <translation>Seite vor</translation>
    </message>
    <message id="TxtPrev.TBtnprevpage.Caption">
        <source>zurück</source>
        <translation>zurück</translation>
    </message>
    <message id="TxtPrev.TBtnprevpage.Hint">
        <source>Seite zurück</source>
        <translation>Seite zurück</translation>
    </message>
    <message id="TxtPrev.TBtnprint.Caption">
        <source>Druck</source>
        <translation>Druck</translation>
    </message>
    <message id="TxtPrev.TBtnprint.Hint">
        <source>Druckmenü</source>
        <translation>Druckmenü</translation>
    </message>
    <message id="TxtPrev.TBtnzoomin.Caption">
        <source>größer</source>
        <translation>größer</translation>
    </message>
    <message id="TxtPrev.TBtnzoomin.Hint">
        <source>größer</source>
        <translation>größer</translation>
    </message>
    <message id="TxtPrev.TBtnzoomout.Caption">
        <source>kleiner</source>
        <translation>kleiner</translation>
    </message>
    <message id="TxtPrev.TBtnzoomout.Hint">
        <source>kleiner</source>
        <translation>kleiner</translation>
    </message>
</context>
</TS>
