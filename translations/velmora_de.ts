<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Artwork</name>
    <message>
        <source>Voltmeter Troubleshooting</source>
        <translation>Fehlersuche: Voltmeter</translation>
    </message>
    <message>
        <source>Oscilloscope Troubleshooting</source>
        <translation>Fehlersuche: Oszilloskop</translation>
    </message>
    <message>
        <source>Voltmeter : No defect measurement</source>
        <translation>Voltmeter: Messübung ohne Fehler</translation>
    </message>
    <message>
        <source>Oscilloscope:No defect measurement</source>
        <translation>Oszilloskop: Messübung ohne Fehler</translation>
    </message>
    <message>
        <source>Power Supply Troubleshooting</source>
        <translation>Fehlersuche an Netzteilen</translation>
    </message>
    <message>
        <source>© 2026 Velmora. Training software for electronics students.</source>
        <translation>© 2026 Velmora. Lernsoftware für die Elektronikausbildung.</translation>
    </message>
    <message>
        <source>CERTIFICATE</source>
        <translation>URKUNDE</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRUCH</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>SPARE PARTS</source>
        <translation>ERSATZTEILE</translation>
    </message>
    <message>
        <source>INSIDE A SUPPLY</source>
        <translation>IM NETZTEIL</translation>
    </message>
    <message>
        <source>RECTIFIED</source>
        <translation>GLEICHGERICHTET</translation>
    </message>
    <message>
        <source>FILTERED</source>
        <translation>GESIEBT</translation>
    </message>
    <message>
        <source>REGULATED</source>
        <translation>GEREGELT</translation>
    </message>
    <message>
        <source>PRIMARY</source>
        <translation>PRIMÄR</translation>
    </message>
    <message>
        <source>SECONDARY</source>
        <translation>SEKUNDÄR</translation>
    </message>
    <message>
        <source>SECONDARY (CT)</source>
        <translation>SEKUNDÄR (MA)</translation>
    </message>
    <message>
        <source>DC Power Supply Troubleshooting Trainer</source>
        <translation>Trainer für die Fehlersuche an Gleichspannungsnetzteilen</translation>
    </message>
    <message>
        <source>Ten faulty supplies per exercise – find the bad part.</source>
        <translation>Zehn defekte Netzteile je Übung – finden Sie das defekte Bauteil.</translation>
    </message>
    <message>
        <source>Half-wave · Full-wave · Bridge   |   Voltmeter · Oscilloscope · Ohmmeter</source>
        <translation>Einweg · Zweiweg · Brücke   |   Voltmeter · Oszilloskop · Ohmmeter</translation>
    </message>
    <message>
        <source>AC IN</source>
        <translation>NETZSPANNUNG</translation>
    </message>
    <message>
        <source>4.70 kΩ</source>
        <translation>4,70 kΩ</translation>
    </message>
    <message>
        <source>12.6</source>
        <translation>12,6</translation>
    </message>
    <message>
        <source>My Results</source>
        <translation>Ergebnisse</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>With one diode open the bridge conducts on one half of each line cycle only, so it works as a half-wave rectifier: C1 is charged once per cycle, its ripple doubles and falls to line frequency, and the regulator still holds its output.</source>
        <translation>Ist eine Diode unterbrochen, leitet die Brücke nur in einer Hälfte jeder Netzperiode und arbeitet so als Einweggleichrichter: C1 wird nur einmal je Periode geladen, seine Brummspannung verdoppelt sich und hat Netzfrequenz; der Spannungsregler hält den Ausgang trotzdem.</translation>
    </message>
    <message>
        <source>The switch does not close, so the mains stops at it. The fuse, the transformer, the bridge, C1 and the regulator get nothing: every point past the switch reads 0 V, and only the line input and the switch's line side carry the mains.</source>
        <translation>Der Schalter schließt nicht, also kommt die Netzspannung nicht über ihn hinaus. Sicherung, Trafo, Brückengleichrichter, C1 und Spannungsregler bekommen nichts: Jeder Punkt hinter dem Schalter zeigt 0 V, nur der Netzeingang und die Netzseite des Schalters führen Netzspannung.</translation>
    </message>
    <message>
        <source>The switch does not close, so the mains stops at it. The fuse, the transformer, the two diodes, C1 and the regulator get nothing: every point past the switch reads 0 V, and only the line input and the switch's line side carry the mains.</source>
        <translation>Der Schalter schließt nicht, also kommt die Netzspannung nicht über ihn hinaus. Sicherung, Trafo, beide Dioden, C1 und Spannungsregler bekommen nichts: Jeder Punkt hinter dem Schalter zeigt 0 V, nur der Netzeingang und die Netzseite des Schalters führen Netzspannung.</translation>
    </message>
    <message>
        <source>The switch does not close, so the mains stops at it. The fuse, the transformer, the diode, C1 and the regulator get nothing: every point past the switch reads 0 V, and only the line input and the switch's line side carry the mains.</source>
        <translation>Der Schalter schließt nicht, also kommt die Netzspannung nicht über ihn hinaus. Sicherung, Trafo, Diode, C1 und Spannungsregler bekommen nichts: Jeder Punkt hinter dem Schalter zeigt 0 V, nur der Netzeingang und die Netzseite des Schalters führen Netzspannung.</translation>
    </message>
    <message>
        <source>The fuse has blown open. The mains passes the switch and reaches the fuse, but not the transformer's primary, so the secondary, the bridge, C1 and the regulator are all dead.</source>
        <translation>Die Sicherung ist durchgebrannt. Die Netzspannung gelangt über den Schalter bis zur Sicherung, aber nicht zur Primärwicklung des Trafos; deshalb sind Sekundärwicklung, Brückengleichrichter, C1 und Spannungsregler spannungslos.</translation>
    </message>
    <message>
        <source>The fuse has blown open. The mains passes the switch and reaches the fuse, but not the transformer's primary, so the secondary, the two diodes, C1 and the regulator are all dead.</source>
        <translation>Die Sicherung ist durchgebrannt. Die Netzspannung gelangt über den Schalter bis zur Sicherung, aber nicht zur Primärwicklung des Trafos; deshalb sind Sekundärwicklung, beide Dioden, C1 und Spannungsregler spannungslos.</translation>
    </message>
    <message>
        <source>The fuse has blown open. The mains passes the switch and reaches the fuse, but not the transformer's primary, so the secondary, the diode, C1 and the regulator are all dead.</source>
        <translation>Die Sicherung ist durchgebrannt. Die Netzspannung gelangt über den Schalter bis zur Sicherung, aber nicht zur Primärwicklung des Trafos; deshalb sind Sekundärwicklung, Diode, C1 und Spannungsregler spannungslos.</translation>
    </message>
    <message>
        <source>The primary winding is broken, so no current flows in it and nothing is induced in the secondary. The mains reaches the primary, but the secondary, the bridge, C1 and the regulator read 0 V. An open secondary gives exactly the same voltages; only the ohmmeter tells the two windings apart.</source>
        <translation>Die Primärwicklung ist unterbrochen: Es fließt kein Strom, also wird in der Sekundärwicklung nichts induziert. Die Netzspannung erreicht die Primärwicklung, aber Sekundärwicklung, Brückengleichrichter, C1 und Spannungsregler zeigen 0 V. Eine unterbrochene Sekundärwicklung ergibt genau dieselben Spannungen; nur das Ohmmeter unterscheidet die beiden Wicklungen.</translation>
    </message>
    <message>
        <source>The primary winding is broken, so no current flows in it and nothing is induced in the secondary. The mains reaches the primary, but the secondary, the two diodes, C1 and the regulator read 0 V. An open secondary gives exactly the same voltages; only the ohmmeter tells the two windings apart.</source>
        <translation>Die Primärwicklung ist unterbrochen: Es fließt kein Strom, also wird in der Sekundärwicklung nichts induziert. Die Netzspannung erreicht die Primärwicklung, aber Sekundärwicklung, beide Dioden, C1 und Spannungsregler zeigen 0 V. Eine unterbrochene Sekundärwicklung ergibt genau dieselben Spannungen; nur das Ohmmeter unterscheidet die beiden Wicklungen.</translation>
    </message>
    <message>
        <source>The primary winding is broken, so no current flows in it and nothing is induced in the secondary. The mains reaches the primary, but the secondary, the diode, C1 and the regulator read 0 V. An open secondary gives exactly the same voltages; only the ohmmeter tells the two windings apart.</source>
        <translation>Die Primärwicklung ist unterbrochen: Es fließt kein Strom, also wird in der Sekundärwicklung nichts induziert. Die Netzspannung erreicht die Primärwicklung, aber Sekundärwicklung, Diode, C1 und Spannungsregler zeigen 0 V. Eine unterbrochene Sekundärwicklung ergibt genau dieselben Spannungen; nur das Ohmmeter unterscheidet die beiden Wicklungen.</translation>
    </message>
    <message>
        <source>The secondary winding is broken. The primary is fed normally, but the secondary delivers nothing, so the bridge, C1 and the regulator read 0 V. An open primary gives exactly the same voltages; only the ohmmeter tells the two windings apart.</source>
        <translation>Die Sekundärwicklung ist unterbrochen. Die Primärwicklung wird normal versorgt, aber die Sekundärwicklung liefert nichts, deshalb zeigen Brückengleichrichter, C1 und Spannungsregler 0 V. Eine unterbrochene Primärwicklung ergibt genau dieselben Spannungen; nur das Ohmmeter unterscheidet die beiden Wicklungen.</translation>
    </message>
    <message>
        <source>The secondary winding is broken. The primary is fed normally, but the secondary delivers nothing, so the two diodes, C1 and the regulator read 0 V. An open primary gives exactly the same voltages; only the ohmmeter tells the two windings apart.</source>
        <translation>Die Sekundärwicklung ist unterbrochen. Die Primärwicklung wird normal versorgt, aber die Sekundärwicklung liefert nichts, deshalb zeigen beide Dioden, C1 und Spannungsregler 0 V. Eine unterbrochene Primärwicklung ergibt genau dieselben Spannungen; nur das Ohmmeter unterscheidet die beiden Wicklungen.</translation>
    </message>
    <message>
        <source>The secondary winding is broken. The primary is fed normally, but the secondary delivers nothing, so the diode, C1 and the regulator read 0 V. An open primary gives exactly the same voltages; only the ohmmeter tells the two windings apart.</source>
        <translation>Die Sekundärwicklung ist unterbrochen. Die Primärwicklung wird normal versorgt, aber die Sekundärwicklung liefert nichts, deshalb zeigen Diode, C1 und Spannungsregler 0 V. Eine unterbrochene Primärwicklung ergibt genau dieselben Spannungen; nur das Ohmmeter unterscheidet die beiden Wicklungen.</translation>
    </message>
    <message>
        <source>Without the filter capacitor nothing holds the voltage up between the peaks: the bridge delivers bare full-wave pulses, two per line cycle. The top of C1 reads a much lower DC and several volts of AC instead of a small ripple, and the regulator drops out near every zero crossing, so its output reads below its rating.</source>
        <translation>Ohne Siebkondensator hält nichts die Spannung zwischen den Scheitelwerten: Der Brückengleichrichter liefert ungesiebte Halbwellen, zwei je Netzperiode. Am oberen Ende von C1 misst man eine viel kleinere Gleichspannung und statt einer kleinen Brummspannung mehrere Volt Wechselspannung; der Spannungsregler setzt bei jedem Nulldurchgang aus, deshalb bleibt seine Ausgangsspannung unter dem Nennwert.</translation>
    </message>
    <message>
        <source>Without the filter capacitor nothing holds the voltage up between the peaks: the two diodes deliver bare full-wave pulses, two per line cycle. The top of C1 reads a much lower DC and several volts of AC instead of a small ripple, and the regulator drops out near every zero crossing, so its output reads below its rating.</source>
        <translation>Ohne Siebkondensator hält nichts die Spannung zwischen den Scheitelwerten: Die beiden Dioden liefern ungesiebte Halbwellen, zwei je Netzperiode. Am oberen Ende von C1 misst man eine viel kleinere Gleichspannung und statt einer kleinen Brummspannung mehrere Volt Wechselspannung; der Spannungsregler setzt bei jedem Nulldurchgang aus, deshalb bleibt seine Ausgangsspannung unter dem Nennwert.</translation>
    </message>
    <message>
        <source>Without the filter capacitor the diode delivers bare half-wave pulses, one per line cycle, with nothing in between. The top of C1 reads about a third of the peak as DC and several volts of AC, and the regulator only holds during each pulse, so its output reads about half its rating.</source>
        <translation>Ohne Siebkondensator liefert die Diode ungesiebte Halbwellen, eine je Netzperiode, mit Lücken dazwischen. Am oberen Ende von C1 misst man etwa ein Drittel des Scheitelwerts als Gleichspannung und mehrere Volt Wechselspannung; der Spannungsregler hält nur während jeder Halbwelle, deshalb erreicht seine Ausgangsspannung nur etwa die Hälfte des Nennwerts.</translation>
    </message>
    <message>
        <source>The regulator is shorted from input to output, so it no longer regulates: the filtered but unregulated voltage on C1, ripple and all, reaches the output. The output reads the same as the regulator's input, well above the regulator's rating.</source>
        <translation>Der Spannungsregler ist zwischen Eingang und Ausgang kurzgeschlossen und regelt nicht mehr: Die gesiebte, aber ungeregelte Spannung an C1 gelangt samt Brummspannung an den Ausgang. Der Ausgang zeigt dasselbe wie der Eingang des Reglers, weit über dessen Nennspannung.</translation>
    </message>
    <message>
        <source>The regulator is open: its input gets the normal filtered voltage from C1, but nothing comes out. Every point up to the regulator's input reads as in a working supply; only the output reads 0 V.</source>
        <translation>Der Spannungsregler ist unterbrochen: Sein Eingang bekommt die normale gesiebte Spannung von C1, aber am Ausgang kommt nichts heraus. Jeder Punkt bis zum Eingang des Reglers zeigt dasselbe wie in einem intakten Netzteil; nur der Ausgang zeigt 0 V.</translation>
    </message>
    <message>
        <source>The supply's only diode is open, so nothing reaches C1. The secondary and D1's anode carry the normal AC, but D1's cathode, C1, R1 and the regulator read 0 V.</source>
        <translation>Die einzige Diode des Netzteils ist unterbrochen, deshalb erreicht nichts C1. Die Sekundärwicklung und die Anode von D1 führen die normale Wechselspannung, aber die Kathode von D1, C1, R1 und der Spannungsregler zeigen 0 V.</translation>
    </message>
    <message>
        <source>With D1 open only one half of the centre-tapped secondary is used, so the supply works as a half-wave rectifier: C1 is charged once per line cycle, its ripple doubles and falls to line frequency, and the regulator still holds its output. An open D2 gives exactly the same voltages; only the ohmmeter tells which diode is open.</source>
        <translation>Ist D1 unterbrochen, wird nur eine Hälfte der Sekundärwicklung mit Mittelanzapfung genutzt: Das Netzteil arbeitet als Einweggleichrichter, C1 wird nur einmal je Netzperiode geladen, seine Brummspannung verdoppelt sich und hat Netzfrequenz; der Spannungsregler hält den Ausgang trotzdem. Eine unterbrochene D2 ergibt dieselben Spannungen; nur das Ohmmeter zeigt, welche Diode unterbrochen ist.</translation>
    </message>
    <message>
        <source>With D2 open only one half of the centre-tapped secondary is used, so the supply works as a half-wave rectifier: C1 is charged once per line cycle, its ripple doubles and falls to line frequency, and the regulator still holds its output. An open D1 gives exactly the same voltages; only the ohmmeter tells which diode is open.</source>
        <translation>Ist D2 unterbrochen, wird nur eine Hälfte der Sekundärwicklung mit Mittelanzapfung genutzt: Das Netzteil arbeitet als Einweggleichrichter, C1 wird nur einmal je Netzperiode geladen, seine Brummspannung verdoppelt sich und hat Netzfrequenz; der Spannungsregler hält den Ausgang trotzdem. Eine unterbrochene D1 ergibt dieselben Spannungen; nur das Ohmmeter zeigt, welche Diode unterbrochen ist.</translation>
    </message>
    <message>
        <source>With D1 open the S1 corner sits at only about 1.4 V DC, far below the S2 corner.</source>
        <translation>Ist D1 unterbrochen, liegt die S1-Ecke der Brücke nur bei etwa 1,4 V Gleichspannung, weit unter der S2-Ecke.</translation>
    </message>
    <message>
        <source>With D2 open both corners sit 0.7 V lower than in a working bridge, and the S2 corner carries nearly the whole secondary voltage as AC.</source>
        <translation>Ist D2 unterbrochen, liegen beide Ecken 0,7 V tiefer als in einer intakten Brücke, und die S2-Ecke führt fast die ganze Sekundärspannung als Wechselspannung.</translation>
    </message>
    <message>
        <source>With D3 open both corners sit 1.4 V lower than in a working bridge, and each carries a little more than half the secondary voltage as AC.</source>
        <translation>Ist D3 unterbrochen, liegen beide Ecken 1,4 V tiefer als in einer intakten Brücke, und jede führt etwas mehr als die halbe Sekundärspannung als Wechselspannung.</translation>
    </message>
    <message>
        <source>With D4 open C1 charges about a volt lower than normal, and both corners rise to C1's level.</source>
        <translation>Ist D4 unterbrochen, lädt sich C1 etwa ein Volt niedriger auf als normal, und beide Ecken steigen auf das Potenzial von C1.</translation>
    </message>
    <message>
        <source>Switch open</source>
        <translation>Schalter unterbrochen</translation>
    </message>
    <message>
        <source>Fuse open</source>
        <translation>Sicherung durchgebrannt</translation>
    </message>
    <message>
        <source>Transformer primary open</source>
        <translation>Trafo: Primärwicklung unterbrochen</translation>
    </message>
    <message>
        <source>Transformer secondary open</source>
        <translation>Trafo: Sekundärwicklung unterbrochen</translation>
    </message>
    <message>
        <source>Capacitor C1 open</source>
        <translation>Kondensator C1 unterbrochen</translation>
    </message>
    <message>
        <source>Regulator U1 shorted</source>
        <translation>Regler U1 kurzgeschlossen</translation>
    </message>
    <message>
        <source>Regulator U1 open</source>
        <translation>Regler U1 unterbrochen</translation>
    </message>
    <message>
        <source>Diode D1 open</source>
        <translation>Diode D1 unterbrochen</translation>
    </message>
    <message>
        <source>Diode D2 open</source>
        <translation>Diode D2 unterbrochen</translation>
    </message>
    <message>
        <source>Diode D3 open</source>
        <translation>Diode D3 unterbrochen</translation>
    </message>
    <message>
        <source>Diode D4 open</source>
        <translation>Diode D4 unterbrochen</translation>
    </message>
    <message>
        <source>line input L1</source>
        <translation>Netzeingang L1</translation>
    </message>
    <message>
        <source>line input L2</source>
        <translation>Netzeingang L2</translation>
    </message>
    <message>
        <source>main ground</source>
        <translation>Hauptmasse</translation>
    </message>
    <message>
        <source>switch's line side</source>
        <translation>Netzseite des Schalters</translation>
    </message>
    <message>
        <source>switch's fuse side</source>
        <translation>Sicherungsseite des Schalters</translation>
    </message>
    <message>
        <source>fuse's switch side</source>
        <translation>Schalterseite der Sicherung</translation>
    </message>
    <message>
        <source>fuse's transformer side</source>
        <translation>Trafoseite der Sicherung</translation>
    </message>
    <message>
        <source>secondary lead S1</source>
        <translation>Sekundäranschluss S1</translation>
    </message>
    <message>
        <source>secondary lead S2</source>
        <translation>Sekundäranschluss S2</translation>
    </message>
    <message>
        <source>top of C1</source>
        <translation>oberes Ende von C1</translation>
    </message>
    <message>
        <source>top of R1</source>
        <translation>oberes Ende von R1</translation>
    </message>
    <message>
        <source>U1 output</source>
        <translation>Ausgang von U1</translation>
    </message>
    <message>
        <source>U1 common</source>
        <translation>Masseanschluss von U1</translation>
    </message>
    <message>
        <source>U1 input</source>
        <translation>Eingang von U1</translation>
    </message>
    <message>
        <source>primary lead P1</source>
        <translation>Primäranschluss P1</translation>
    </message>
    <message>
        <source>primary lead P2</source>
        <translation>Primäranschluss P2</translation>
    </message>
    <message>
        <source>top of D%1</source>
        <translation>oberes Ende von D%1</translation>
    </message>
    <message>
        <source>bottom of D%1</source>
        <translation>unteres Ende von D%1</translation>
    </message>
    <message>
        <source>D1 anode</source>
        <translation>Anode von D1</translation>
    </message>
    <message>
        <source>D1 cathode</source>
        <translation>Kathode von D1</translation>
    </message>
    <message>
        <source>D2 cathode</source>
        <translation>Kathode von D2</translation>
    </message>
    <message>
        <source>D2 anode</source>
        <translation>Anode von D2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, und %2</translation>
    </message>
    <message>
        <source>flat line at %1 V</source>
        <translation>waagerechte Linie bei %1 V</translation>
    </message>
    <message>
        <source>flat line</source>
        <translation>waagerechte Linie</translation>
    </message>
    <message>
        <source>sine, %1 V rms</source>
        <translation>Sinus, %1 V eff.</translation>
    </message>
    <message>
        <source>full-wave pulses</source>
        <translation>Zweiweg-Halbwellen</translation>
    </message>
    <message>
        <source>half-wave pulses</source>
        <translation>Einweg-Halbwellen</translation>
    </message>
    <message>
        <source>ripple once a cycle, on %1 V</source>
        <translation>Brummspannung 1× je Periode, auf %1 V</translation>
    </message>
    <message>
        <source>ripple once a cycle</source>
        <translation>Brummspannung 1× je Periode</translation>
    </message>
    <message>
        <source>ripple twice a cycle, on %1 V</source>
        <translation>Brummspannung 2× je Periode, auf %1 V</translation>
    </message>
    <message>
        <source>ripple twice a cycle</source>
        <translation>Brummspannung 2× je Periode</translation>
    </message>
    <message>
        <source>output dropping out twice a cycle</source>
        <translation>Ausgang bricht 2× je Periode ein</translation>
    </message>
    <message>
        <source>output dropping out once a cycle</source>
        <translation>Ausgang bricht 1× je Periode ein</translation>
    </message>
    <message>
        <source>sine with flattened peaks</source>
        <translation>Sinus mit abgeflachten Scheiteln</translation>
    </message>
    <message>
        <source>sine with flattened tops</source>
        <translation>Sinus, oben abgeflacht</translation>
    </message>
    <message>
        <source>one flat-topped pulse a cycle</source>
        <translation>ein oben abgeflachter Impuls je Periode</translation>
    </message>
    <message>
        <source>sine with flattened bottoms</source>
        <translation>Sinus, unten abgeflacht</translation>
    </message>
    <message>
        <source>one flat-bottomed dip a cycle</source>
        <translation>ein unten abgeflachter Einbruch je Periode</translation>
    </message>
    <message>
        <source>no trace</source>
        <translation>keine Kurve</translation>
    </message>
    <message>
        <source>DC at the %1 reads %2 V, as in a working supply</source>
        <translation>%2 V DC am Messpunkt „%1“, wie im intakten Netzteil</translation>
    </message>
    <message>
        <source>AC at the %1 reads %2 V, as in a working supply</source>
        <translation>%2 V AC am Messpunkt „%1“, wie im intakten Netzteil</translation>
    </message>
    <message>
        <source>DC at the %1 reads %2 V, where a working supply reads %3 V</source>
        <translation>%2 V DC am Messpunkt „%1“ (intaktes Netzteil: %3 V)</translation>
    </message>
    <message>
        <source>AC at the %1 reads %2 V, where a working supply reads %3 V</source>
        <translation>%2 V AC am Messpunkt „%1“ (intaktes Netzteil: %3 V)</translation>
    </message>
    <message>
        <source>The tell-tale: %1.</source>
        <translation>Der entscheidende Hinweis: %1.</translation>
    </message>
    <message>
        <source>%1 at the %2, as in a working supply</source>
        <translation>„%1“ am Messpunkt „%2“, wie im intakten Netzteil</translation>
    </message>
    <message>
        <source>%1 at the %2, where a working supply shows %3</source>
        <translation>„%1“ am Messpunkt „%2“ (intaktes Netzteil: „%3“)</translation>
    </message>
    <message>
        <source>On the oscilloscope, look for %1 (DC coupling).</source>
        <translation>Achten Sie am Oszilloskop (DC-Kopplung) auf %1.</translation>
    </message>
    <message>
        <source>Double-click the primary and switch the ohmmeter on: it reads %1 ohms, open, where a good primary reads %2 ohms; the secondary reads %3 ohms, good.</source>
        <translation>Doppelklicken Sie auf die Primärwicklung und schalten Sie das Ohmmeter ein: Es zeigt %1 Ohm (unterbrochen), eine intakte hätte %2 Ohm; die Sekundärwicklung zeigt %3 Ohm (in Ordnung).</translation>
    </message>
    <message>
        <source>Double-click the secondary and switch the ohmmeter on: it reads %1 ohms, open, where a good secondary reads %2 ohms; the primary reads %3 ohms, good.</source>
        <translation>Doppelklicken Sie auf die Sekundärwicklung und schalten Sie das Ohmmeter ein: Es zeigt %1 Ohm (unterbrochen), eine intakte hätte %2 Ohm; die Primärwicklung zeigt %3 Ohm (in Ordnung).</translation>
    </message>
    <message>
        <source>Double-click the diode D%5 and switch the ohmmeter on: it reads %1 ohms, open, where a good diode D%5 reads %2 ohms; the diode D%4 reads %3 ohms, good (with normal lead polarity).</source>
        <translation>Doppelklicken Sie auf die Diode D%5 und schalten Sie das Ohmmeter ein: Es zeigt %1 Ohm (unterbrochen), eine intakte D%5 hätte %2 Ohm; die Diode D%4 zeigt %3 Ohm (in Ordnung, bei normaler Polung).</translation>
    </message>
    <message>
        <source>You chose %1: no reading points to it, and it is not a part that fails in this supply.</source>
        <translation>Sie haben „%1“ gewählt: Keine Messung deutet darauf hin, und dieses Bauteil fällt in diesem Netzteil nie aus.</translation>
    </message>
    <message>
        <source>You chose %1: its fault reads the same voltages, and only the ohmmeter shows it good.</source>
        <translation>Sie haben „%1“ gewählt: Sein Fehler ergäbe dieselben Spannungen; erst das Ohmmeter zeigt, dass es in Ordnung ist.</translation>
    </message>
    <message>
        <source>You chose %1: with it failed, DC at the %2 would read %3 V; it reads %4 V.</source>
        <translation>Sie haben „%1“ gewählt: Wäre es defekt, zeigte der Messpunkt „%2“ %3 V DC; er zeigt %4 V.</translation>
    </message>
    <message>
        <source>You chose %1: with it failed, AC at the %2 would read %3 V; it reads %4 V.</source>
        <translation>Sie haben „%1“ gewählt: Wäre es defekt, zeigte der Messpunkt „%2“ %3 V AC; er zeigt %4 V.</translation>
    </message>
    <message>
        <source>no trace: it lay above the screen</source>
        <translation>keine Kurve: sie lag über dem Bildschirm</translation>
    </message>
    <message>
        <source>no trace: it lay below the screen</source>
        <translation>keine Kurve: sie lag unter dem Bildschirm</translation>
    </message>
    <message>
        <source>%1, partly off the screen</source>
        <translation>%1, teils außerhalb des Bildschirms</translation>
    </message>
    <message>
        <source>sine</source>
        <translation>Sinus</translation>
    </message>
</context>
<context>
    <name>Velmora</name>
    <message>
        <source>The chart cannot be shown: %1</source>
        <translation>Das Diagramm kann nicht gezeigt werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) waiting to be sent to the class server</source>
        <translation>
            <numerusform>%n Ergebnis wartet darauf, an den Klassenserver gesendet zu werden</numerusform>
            <numerusform>%n Ergebnisse warten darauf, an den Klassenserver gesendet zu werden</numerusform>
        </translation>
    </message>
    <message>
        <source>Double click to </source>
        <translation>Doppelklick zum </translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Über Velmora</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Velmora %1&lt;/h2&gt;&lt;p&gt;A training simulator for troubleshooting linear DC power supplies with a voltmeter, an oscilloscope and an ohmmeter.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Velmora is free software: you can redistribute it and/or modify it under the terms of the %3 (&lt;a href="%4"&gt;%4&lt;/a&gt;), as published by the Free Software Foundation. It comes with ABSOLUTELY NO WARRANTY.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Credits&lt;/b&gt;&lt;br&gt;Written, drawn and tested by the Velmora developers.&lt;br&gt;Fonts: Liberation Sans and Liberation Serif, Copyright (c) 2012 Red Hat, Inc., under the SIL Open Font License, version 1.1.&lt;br&gt;Built with Qt %5.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Velmora %1&lt;/h2&gt;&lt;p&gt;Ein Trainingssimulator für die Fehlersuche an linearen Gleichspannungsnetzteilen mit Voltmeter, Oszilloskop und Ohmmeter.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Velmora ist freie Software: Sie können sie unter den Bedingungen der %3 (&lt;a href="%4"&gt;%4&lt;/a&gt;), wie von der Free Software Foundation veröffentlicht, weitergeben und/oder verändern. Velmora wird OHNE JEDE GEWÄHRLEISTUNG bereitgestellt.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Mitwirkende&lt;/b&gt;&lt;br&gt;Geschrieben, gezeichnet und getestet von den Velmora-Entwicklern.&lt;br&gt;Schriften: Liberation Sans und Liberation Serif, Copyright (c) 2012 Red Hat, Inc., unter der SIL Open Font License, Version 1.1.&lt;br&gt;Erstellt mit Qt %5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Velmora certificate</source>
        <translation>Velmora-Urkunde</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>es ist kein Ordner</translation>
    </message>
    <message>
        <source>every name for the file is taken</source>
        <translation>alle Dateinamen sind bereits vergeben</translation>
    </message>
    <message>
        <source>

Try again, or leave without printing.</source>
        <translation>

Versuchen Sie es noch einmal, oder beenden Sie ohne Drucken.</translation>
    </message>
    <message>
        <source> The certificate could not be saved either: there is no documents folder to save it in (no home folder is set).</source>
        <translation> Die Urkunde konnte auch nicht gespeichert werden: Es gibt keinen Dokumente-Ordner, in dem sie gespeichert werden könnte (kein persönlicher Ordner festgelegt).</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>die Seite konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>Velmora certificate </source>
        <translation>Velmora-Urkunde </translation>
    </message>
    <message>
        <source> Your certificate was saved as a PDF file:

</source>
        <translation> Ihre Urkunde wurde als PDF-Datei gespeichert:

</translation>
    </message>
    <message>
        <source> The certificate could not be saved either, because the folder

</source>
        <translation> Die Urkunde konnte auch nicht gespeichert werden, denn in den Ordner

</translation>
    </message>
    <message>
        <source>

cannot be written: </source>
        <translation>

kann nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>No printer is available.</source>
        <translation>Es ist kein Drucker verfügbar.</translation>
    </message>
    <message>
        <source>The printer did not take the job.</source>
        <translation>Der Drucker hat den Auftrag nicht angenommen.</translation>
    </message>
    <message>
        <source>Certificate Printing</source>
        <translation>Urkunde drucken</translation>
    </message>
    <message>
        <source>Velmora Troubleshooting Exercise:</source>
        <translation>Velmora-Übung zur Fehlersuche:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Please type your name in the area above. Then click OK.</source>
        <translation>Bitte tragen Sie oben Ihren Namen ein. Klicken Sie dann auf OK.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quit without printing</source>
        <translation>Nicht drucken</translation>
    </message>
    <message>
        <source>What was wrong with this power supply</source>
        <translation>Was an diesem Netzteil defekt war</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>What the fault does and the readings that give it away</source>
        <translation>Was der Fehler bewirkt und welche Messwerte ihn verraten</translation>
    </message>
    <message>
        <source>Test points you probed, in order, beside a working supply</source>
        <translation>Die von Ihnen gemessenen Messpunkte der Reihe nach, neben einem intakten Netzteil</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>Messpunkt</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>You saw</source>
        <translation>Ihr Messwert</translation>
    </message>
    <message>
        <source>Working supply</source>
        <translation>Intaktes Netzteil</translation>
    </message>
    <message>
        <source>You probed no test point on this supply.</source>
        <translation>Sie haben an diesem Netzteil keinen Messpunkt gemessen.</translation>
    </message>
    <message>
        <source>EVERY SCREEN
F1	This help, from every screen.
F11	Full screen, or a normal window that keeps its size and place.
Ctrl+Q	Quit Velmora. During an exercise it asks first, as "Quit exercise" does.
Tab, Shift+Tab	The next or the previous control, round the screen.
Enter, Space	Press the control with the focus.

MENU
Enter, Space	Start the exercise with the focus, or open Information or Instructions.
Escape	Close the information panel.

WORKBENCH
1 to 24	Type a test point's number to probe it; 1 and 2 wait a moment for a second digit.
Arrow keys	On a test point: the nearest test point in that direction on the board.
Enter, Space	On a test point: probe it. On a part: put it on the ohmmeter.
Arrow keys	In DC or AC, the volts/div and the part list: choose.
Escape	In the lesson: close it. In the question after "Quit exercise": No.

CERTIFICATE
Enter	In the name: print the certificate.
Escape	Leave without printing.
</source>
        <translation>JEDER BILDSCHIRM
F1	Diese Hilfe, von jedem Bildschirm aus.
F11	Vollbild, oder ein normales Fenster, das Größe und Position behält.
Strg+Q	Velmora beenden. Während einer Übung wird zuerst nachgefragt, wie bei „Übung beenden“.
Tab, Umschalt+Tab	Das nächste oder vorige Bedienelement, rund um den Bildschirm.
Eingabe, Leertaste	Das Bedienelement mit dem Fokus betätigen.

MENÜ
Eingabe, Leertaste	Die Übung mit dem Fokus starten, oder Information oder Anleitung öffnen.
Escape	Das Informationsfeld schließen.

ARBEITSPLATZ
1 bis 24	Die Nummer eines Messpunkts tippen, um dort zu messen; 1 und 2 warten kurz auf eine zweite Ziffer.
Pfeiltasten	Auf einem Messpunkt: der nächste Messpunkt in dieser Richtung auf der Platine.
Eingabe, Leertaste	Auf einem Messpunkt: dort messen. Auf einem Bauteil: ans Ohmmeter legen.
Pfeiltasten	In DC oder AC, Volt/Teilung und der Bauteilliste: wählen.
Escape	In der Lektion: schließen. In der Frage nach „Übung beenden“: Nein.

URKUNDE
Eingabe	Im Namen: die Urkunde drucken.
Escape	Ohne Drucken verlassen.
</translation>
    </message>
    <message>
        <source>Velmora Help</source>
        <translation>Velmora-Hilfe</translation>
    </message>
    <message>
        <source>General Program Information</source>
        <translation>Allgemeine Programminformationen</translation>
    </message>
    <message>
        <source>Program Operating Instructions</source>
        <translation>Bedienungsanleitung</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>&amp;About Velmora</source>
        <translation>Ü&amp;ber Velmora</translation>
    </message>
    <message>
        <source>VELMORA
DC Power Supply Troubleshooting Session

Velmora lets you practise finding faults in the three classic linear DC power supplies: the half-wave rectifier, the full-wave rectifier with a centre-tapped transformer, and the bridge rectifier. Each supply has a line input, an ON/OFF switch, a fuse, a transformer, one to four rectifier diodes, a filter capacitor C1, a bleeder resistor R1 and a three-terminal regulator U1.

There are twelve exercises. For each supply type you can troubleshoot with a digital voltmeter or with an oscilloscope, and you can practise measurements on a supply that works.

Every problem is a new power supply. Its line voltage, transformer secondary, ripple, regulator voltage and part resistances are drawn afresh within real-world tolerances, so the readings you take are never quite the same twice. Learn what a reading means, not the number itself.

The instruments behave like real ones. The voltmeter has a small accuracy error in every reading, its display drifts slightly while it is switched on, and a second reading of the same point will not repeat the first exactly. The ohmmeter has the same small errors. The oscilloscope draws the waveform at the point you probe.

Each troubleshooting problem has exactly one defective component. It may be the switch, the fuse, either transformer winding, the filter capacitor, the regulator or one of the diodes.

A diode's forward resistance depends on the ohmmeter that measures it: the current an ohmmeter drives through a diode sets where on its curve the diode sits. Compare a diode with its neighbours, and test it with both lead polarities, rather than looking for one particular value.

STUDY ADVICE
Start with measurement practice on a working supply until you know what every test point should show. Then troubleshoot: follow the signal from the line input towards the output, and find the first point where a reading is wrong. Think before every move: each move of the probe costs a point.</source>
        <translation>VELMORA
Fehlersuche an Gleichspannungsnetzteilen

Mit Velmora üben Sie die Fehlersuche an den drei klassischen linearen Gleichspannungsnetzteilen: dem Einweggleichrichter, dem Zweiweggleichrichter mit Mittelanzapfung am Transformator und dem Brückengleichrichter. Jedes Netzteil hat einen Netzeingang, einen EIN/AUS-Schalter, eine Sicherung, einen Transformator, eine bis vier Gleichrichterdioden, einen Siebkondensator C1, einen Entladewiderstand R1 und einen Festspannungsregler U1.

Es gibt zwölf Übungen. Für jede Netzteilart können Sie den Fehler mit einem Digitalvoltmeter oder mit einem Oszilloskop suchen, und Sie können Messungen an einem intakten Netzteil üben.

Jede Aufgabe ist ein neues Netzteil. Netzspannung, Sekundärspannung, Brummspannung, Reglerspannung und Bauteilwiderstände werden jedes Mal neu innerhalb realer Toleranzen bestimmt; Ihre Messwerte sind also nie ganz dieselben. Lernen Sie, was ein Messwert bedeutet, nicht die Zahl selbst.

Die Messgeräte verhalten sich wie echte. Das Voltmeter hat in jeder Messung einen kleinen Messfehler, seine Anzeige wandert im eingeschalteten Zustand ein wenig, und eine zweite Messung am selben Punkt wiederholt die erste nicht genau. Das Ohmmeter hat dieselben kleinen Fehler. Das Oszilloskop zeigt den Signalverlauf an dem Punkt, an dem Sie messen.

Jede Aufgabe zur Fehlersuche hat genau ein defektes Bauteil. Das kann der Schalter sein, die Sicherung, eine der beiden Transformatorwicklungen, der Siebkondensator, der Regler oder eine der Dioden.

Der Durchlasswiderstand einer Diode hängt vom Ohmmeter ab, mit dem Sie ihn messen: Der Strom, den das Ohmmeter durch die Diode treibt, bestimmt den Arbeitspunkt auf ihrer Kennlinie. Vergleichen Sie eine Diode mit ihren Nachbarn und messen Sie sie in beiden Polaritäten, statt nach einem bestimmten Wert zu suchen.

TIPPS ZUM LERNEN
Beginnen Sie mit Messübungen an einem intakten Netzteil, bis Sie wissen, was jeder Messpunkt zeigen sollte. Suchen Sie dann Fehler: Verfolgen Sie das Signal vom Netzeingang zum Ausgang und finden Sie den ersten Punkt, an dem ein Messwert nicht stimmt. Überlegen Sie vor jedem Schritt: Jedes Umsetzen der Messspitze kostet einen Punkt.</translation>
    </message>
    <message>
        <source>PICK A PROBLEM
Choose one of the twelve exercises on the menu. The workbench shows the circuit board, the instrument and a notebook. The black test lead is fixed to the board's ground at its lower right corner. The red lead starts on a ground point at the left of the board, so both instruments read about zero at the start. The notebook's Part Specifications page lists the parts of the supply in front of you; it is rewritten for every problem.

MOVING TEST LEADS
Click a test point (a lead or terminal of a part) to move the red probe there. The instrument reading changes at once. Use the DC and AC buttons to choose what the voltmeter measures, or how the oscilloscope is coupled. Points that are tied to ground cannot all be probed: the ground ends of C1 and R1 are not test points.

USING THE OHMMETER
Double-click the transformer's primary or secondary side, a diode or the resistor R1 to take the part out of the circuit and put it on the ohmmeter. The notebook gives way to the ohmmeter. The ohmmeter works only after you press its ON switch. The +/- button swaps the test leads. OFF or CANCEL puts the part back and brings the notebook back.

USING THE WINDOW'S CALCULATOR
You may keep the system calculator open beside Velmora to work out peak voltages (rms times 1.414), diode drops and ripple. Switch between the two windows with Alt+Tab.

SELECT PART TO REPLACE
When you have found the defective part, select it in the list SELECT PART TO REPLACE, then click "Grade selection". The notebook turns to the User Score page. You have three tries; after the third wrong try an arrow shows the correct part.

GRADING
An exercise has ten power supplies with 13 points each. Every move of the probe to another point costs 1 point, every ohmmeter measurement 2 points, and every wrong answer 5 points. A supply never scores below zero, so the most you can score is 130 points. Your time on task is measured.

CERTIFICATE
After the tenth supply you may print a certificate. Type your name; the certificate shows the supply type and instrument, your score, the time on task and the date and time of day. Printing returns you to the menu. When no printer is available, the certificate is saved as a PDF file in your Documents folder.</source>
        <translation>AUFGABE WÄHLEN
Wählen Sie im Menü eine der zwölf Übungen. Der Arbeitsplatz zeigt die Platine, das Messgerät und ein Notizbuch. Die schwarze Messleitung ist fest mit der Masse der Platine an ihrer rechten unteren Ecke verbunden. Die rote Messleitung beginnt an einem Massepunkt links auf der Platine; zu Beginn zeigen also beide Messgeräte etwa null. Die Seite „Bauteildaten“ im Notizbuch nennt die Bauteile des Netzteils vor Ihnen; sie wird für jede Aufgabe neu geschrieben.

MESSLEITUNG UMSETZEN
Klicken Sie auf einen Messpunkt (einen Anschluss eines Bauteils), um die rote Messspitze dorthin zu setzen. Die Anzeige des Messgeräts ändert sich sofort. Mit den Tasten DC und AC wählen Sie, was das Voltmeter misst oder wie das Oszilloskop gekoppelt ist. Nicht jeder Massepunkt ist ein Messpunkt: Die Masseenden von C1 und R1 sind keine Messpunkte.

DAS OHMMETER
Doppelklicken Sie auf die Primär- oder Sekundärseite des Transformators, auf eine Diode oder auf den Widerstand R1, um das Bauteil aus der Schaltung zu nehmen und an das Ohmmeter zu legen. Das Notizbuch macht dem Ohmmeter Platz. Das Ohmmeter misst erst, wenn Sie seinen EIN-Schalter drücken. Die Taste +/- vertauscht die Messleitungen. AUS oder ABBRECHEN setzt das Bauteil zurück und holt das Notizbuch wieder hervor.

DER TASCHENRECHNER DES SYSTEMS
Sie können den Taschenrechner des Systems neben Velmora geöffnet lassen, um Spitzenspannungen (Effektivwert mal 1,414), Diodenspannungen und Brummspannung auszurechnen. Mit Alt+Tab wechseln Sie zwischen den beiden Fenstern.

ZU ERSETZENDES BAUTEIL
Wenn Sie das defekte Bauteil gefunden haben, wählen Sie es in der Liste ZU ERSETZENDES BAUTEIL und klicken Sie auf „Auswahl bewerten“. Das Notizbuch schlägt die Seite „Punktestand“ auf. Sie haben drei Versuche; nach dem dritten falschen Versuch zeigt ein Pfeil das richtige Bauteil.

BEWERTUNG
Eine Übung umfasst zehn Netzteile mit je 13 Punkten. Jedes Umsetzen der Messspitze an einen anderen Punkt kostet 1 Punkt, jede Ohmmetermessung 2 Punkte und jede falsche Antwort 5 Punkte. Ein Netzteil bringt nie weniger als null Punkte; höchstens erreichen Sie also 130 Punkte. Ihre Bearbeitungszeit wird gemessen.

URKUNDE
Nach dem zehnten Netzteil können Sie eine Urkunde drucken. Geben Sie Ihren Namen ein; die Urkunde zeigt Netzteilart und Messgerät, Ihre Punktzahl, die Bearbeitungszeit sowie Datum und Uhrzeit. Nach dem Drucken kehren Sie zum Menü zurück. Ist kein Drucker verfügbar, wird die Urkunde als PDF-Datei in Ihrem Dokumente-Ordner gespeichert.</translation>
    </message>
    <message>
        <source>Velmora, welcome</source>
        <translation>Velmora, Willkommen</translation>
    </message>
    <message>
        <source>TOPICS:

(1) Troubleshooting DC Power
Supply Circuits using:
Voltmeters and Ohmmeters

(2) Troubleshooting DC Power
Supply Circuits using:
Oscilloscopes and Ohmmeters

(3) Measurements on 
functional DC Power Supply 
Circuits </source>
        <translation>THEMEN:

(1) Fehlersuche an Gleich-
spannungsnetzteilen mit:
Voltmeter und Ohmmeter

(2) Fehlersuche an Gleich-
spannungsnetzteilen mit:
Oszilloskop und Ohmmeter

(3) Messungen an intakten
Gleichspannungs-
netzteilen </translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>WEITER</translation>
    </message>
    <message>
        <source>Velmora, exercise menu</source>
        <translation>Velmora, Übungsauswahl</translation>
    </message>
    <message>
        <source>Half-wave DC power supply</source>
        <translation>Einweg-Netzteil</translation>
    </message>
    <message>
        <source>Full-wave DC power supply</source>
        <translation>Zweiweg-Netzteil</translation>
    </message>
    <message>
        <source>Bridge type DC power supply</source>
        <translation>Brücken-Netzteil</translation>
    </message>
    <message>
        <source>%1, measurement practice with the voltmeter</source>
        <translation>%1, Messübung mit dem Voltmeter</translation>
    </message>
    <message>
        <source>%1, measurement practice with the oscilloscope</source>
        <translation>%1, Messübung mit dem Oszilloskop</translation>
    </message>
    <message>
        <source>%1, troubleshooting with the voltmeter</source>
        <translation>%1, Fehlersuche mit dem Voltmeter</translation>
    </message>
    <message>
        <source>%1, troubleshooting with the oscilloscope</source>
        <translation>%1, Fehlersuche mit dem Oszilloskop</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Ohmmeter off</source>
        <translation>Ohmmeter aus</translation>
    </message>
    <message>
        <source> ohms</source>
        <translation> Ohm</translation>
    </message>
    <message>
        <source> volts AC</source>
        <translation> Volt Wechselspannung</translation>
    </message>
    <message>
        <source> volts DC</source>
        <translation> Volt Gleichspannung</translation>
    </message>
    <message>
        <source>Oscilloscope screen</source>
        <translation>Oszilloskop-Bildschirm</translation>
    </message>
    <message>
        <source>Double click to ohmmeter test primary. </source>
        <translation>Doppelklick zum Ohmmeter-Test der Primärwicklung. </translation>
    </message>
    <message>
        <source>Double click to ohmmeter test secondary.</source>
        <translation>Doppelklick zum Ohmmeter-Test der Sekundärwicklung.</translation>
    </message>
    <message>
        <source>Double click to ohmmeter test D1.</source>
        <translation>Doppelklick zum Ohmmeter-Test von D1.</translation>
    </message>
    <message>
        <source>Double click to ohmmeter test D2.</source>
        <translation>Doppelklick zum Ohmmeter-Test von D2.</translation>
    </message>
    <message>
        <source>Double click to ohmmeter test D3.</source>
        <translation>Doppelklick zum Ohmmeter-Test von D3.</translation>
    </message>
    <message>
        <source>Double click to ohmmeter test D4.</source>
        <translation>Doppelklick zum Ohmmeter-Test von D4.</translation>
    </message>
    <message>
        <source>Double click to ohmmeter test R1.</source>
        <translation>Doppelklick zum Ohmmeter-Test von R1.</translation>
    </message>
    <message>
        <source>AC line input L1</source>
        <translation>Netzeingang L1</translation>
    </message>
    <message>
        <source>AC line input L2</source>
        <translation>Netzeingang L2</translation>
    </message>
    <message>
        <source>main ground</source>
        <translation>Hauptmasse</translation>
    </message>
    <message>
        <source>left side of switch</source>
        <translation>linke Seite des Schalters</translation>
    </message>
    <message>
        <source>right side of switch</source>
        <translation>rechte Seite des Schalters</translation>
    </message>
    <message>
        <source>left side of fuse</source>
        <translation>linke Seite der Sicherung</translation>
    </message>
    <message>
        <source>right side of fuse</source>
        <translation>rechte Seite der Sicherung</translation>
    </message>
    <message>
        <source>transformer secondary S1</source>
        <translation>Trafo-Sekundärseite S1</translation>
    </message>
    <message>
        <source>transformer secondary S2</source>
        <translation>Trafo-Sekundärseite S2</translation>
    </message>
    <message>
        <source>top of diode D1</source>
        <translation>oberes Ende der Diode D1</translation>
    </message>
    <message>
        <source>top of diode D2</source>
        <translation>oberes Ende der Diode D2</translation>
    </message>
    <message>
        <source>top of diode D3</source>
        <translation>oberes Ende der Diode D3</translation>
    </message>
    <message>
        <source>top of diode D4</source>
        <translation>oberes Ende der Diode D4</translation>
    </message>
    <message>
        <source>bottom of diode D1</source>
        <translation>unteres Ende der Diode D1</translation>
    </message>
    <message>
        <source>bottom of diode D2</source>
        <translation>unteres Ende der Diode D2</translation>
    </message>
    <message>
        <source>bottom of diode D3</source>
        <translation>unteres Ende der Diode D3</translation>
    </message>
    <message>
        <source>bottom of diode D4</source>
        <translation>unteres Ende der Diode D4</translation>
    </message>
    <message>
        <source>top of capacitor C1</source>
        <translation>oberes Ende des Kondensators C1</translation>
    </message>
    <message>
        <source>top of resistor R1</source>
        <translation>oberes Ende des Widerstands R1</translation>
    </message>
    <message>
        <source>regulator U1 input</source>
        <translation>Eingang des Reglers U1</translation>
    </message>
    <message>
        <source>regulator U1 common</source>
        <translation>Masseanschluss des Reglers U1</translation>
    </message>
    <message>
        <source>regulator U1 output</source>
        <translation>Ausgang des Reglers U1</translation>
    </message>
    <message>
        <source>transformer primary P1</source>
        <translation>Trafo-Primärseite P1</translation>
    </message>
    <message>
        <source>transformer primary P2</source>
        <translation>Trafo-Primärseite P2</translation>
    </message>
    <message>
        <source>Velmora, workbench</source>
        <translation>Velmora, Arbeitsplatz</translation>
    </message>
    <message>
        <source>Vertical Gain</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>.2  V/Div</source>
        <translation>.2  V/Div</translation>
    </message>
    <message>
        <source>1   V/Div</source>
        <translation>1   V/Div</translation>
    </message>
    <message>
        <source>5   V/Div</source>
        <translation>5   V/Div</translation>
    </message>
    <message>
        <source>50 V/Div</source>
        <translation>50 V/Div</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>DC or AC</source>
        <translation>DC oder AC</translation>
    </message>
    <message>
        <source>Storage
  Mode
 Active</source>
        <translation>Speicher-
 modus
 aktiv</translation>
    </message>
    <message>
        <source>Horizontal 
5 mS/Div.</source>
        <translation>Horizontal 
5 ms/Div.</translation>
    </message>
    <message>
        <source>Test point %1, %2</source>
        <translation>Messpunkt %1, %2</translation>
    </message>
    <message>
        <source>Digital Voltmeter</source>
        <translation>Digitalvoltmeter</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Move trace up</source>
        <translation>Strahl nach oben</translation>
    </message>
    <message>
        <source>Move trace down</source>
        <translation>Strahl nach unten</translation>
    </message>
    <message>
        <source>Move trace left</source>
        <translation>Strahl nach links</translation>
    </message>
    <message>
        <source>Move trace right</source>
        <translation>Strahl nach rechts</translation>
    </message>
    <message>
        <source>Select if finished with ohmmeter.</source>
        <translation>Wählen, wenn Sie mit dem Ohmmeter fertig sind.</translation>
    </message>
    <message>
        <source>Ohmmeter off, part back on the board</source>
        <translation>Ohmmeter aus, Bauteil zurück auf die Platine</translation>
    </message>
    <message>
        <source>Two points for each use.</source>
        <translation>Zwei Punkte pro Messung.</translation>
    </message>
    <message>
        <source>Ohmmeter on, costs two points</source>
        <translation>Ohmmeter ein, kostet zwei Punkte</translation>
    </message>
    <message>
        <source>Click on +/- to switch test lead polarity</source>
        <translation>Auf +/- klicken, um die Polarität der Messleitungen zu tauschen</translation>
    </message>
    <message>
        <source>Swap the ohmmeter's test leads</source>
        <translation>Messleitungen des Ohmmeters tauschen</translation>
    </message>
    <message>
        <source>Leave ohmmeter without using.</source>
        <translation>Ohmmeter ohne Messung verlassen.</translation>
    </message>
    <message>
        <source>Cancel, leave the ohmmeter without using it</source>
        <translation>Abbrechen, Ohmmeter ohne Messung verlassen</translation>
    </message>
    <message>
        <source>Schematic Diagram</source>
        <translation>Schaltplan</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Part Specifications</source>
        <translation>Bauteildaten</translation>
    </message>
    <message>
        <source>User Score</source>
        <translation>Punktestand</translation>
    </message>
    <message>
        <source>SCORING                                           
Ten power supplies have to be repaired each game.  13 points are
available for  servicing each power supply. Moving the voltmeter or
oscilloscope lead to another point cost 1 point. Testing with the ohmmeter
cost 2 points. Selecting the wrong part cost 5 points. Your total score
is the sum of all unused points.</source>
        <translation>BEWERTUNG
In jeder Übung sind zehn Netzteile zu reparieren. Für jedes Netzteil
gibt es 13 Punkte. Das Umsetzen der Voltmeter- oder Oszilloskop-
leitung an einen anderen Punkt kostet 1 Punkt, eine Ohmmeter-
messung 2 Punkte, die Wahl eines falschen Bauteils 5 Punkte.
Ihre Gesamtpunktzahl ist die Summe aller übrigen Punkte.</translation>
    </message>
    <message>
        <source>This is a simulation of a functional circuit for  use in  
practicing measurement. There is no scoring.  Only
troubleshooting exercises are scored.</source>
        <translation>Dies ist die Simulation einer intakten Schaltung
zum Üben von Messungen. Es gibt keine Bewertung.
Nur Übungen zur Fehlersuche werden bewertet.</translation>
    </message>
    <message>
        <source>Next Power Supply</source>
        <translation>Nächstes Netzteil</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Erklären</translation>
    </message>
    <message>
        <source>What was wrong, and which readings would have shown it</source>
        <translation>Was defekt war und welche Messwerte es gezeigt hätten</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>Fuse</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Transformer primary</source>
        <translation>Trafo primär</translation>
    </message>
    <message>
        <source>Transformer secondary</source>
        <translation>Trafo sekundär</translation>
    </message>
    <message>
        <source>Capacitor C1</source>
        <translation>Kondensator C1</translation>
    </message>
    <message>
        <source>Resistor R1</source>
        <translation>Widerstand R1</translation>
    </message>
    <message>
        <source>Regulator U1</source>
        <translation>Regler U1</translation>
    </message>
    <message>
        <source>Diode D1</source>
        <translation>Diode D1</translation>
    </message>
    <message>
        <source>Diode D2</source>
        <translation>Diode D2</translation>
    </message>
    <message>
        <source>Diode D3</source>
        <translation>Diode D3</translation>
    </message>
    <message>
        <source>Diode D4</source>
        <translation>Diode D4</translation>
    </message>
    <message>
        <source>SELECT PART TO REPLACE</source>
        <translation>ZU ERSETZENDES BAUTEIL</translation>
    </message>
    <message>
        <source>Selection graded when "Grade selection" is clicked.</source>
        <translation>Die Auswahl wird mit „Auswahl bewerten“ bewertet.</translation>
    </message>
    <message>
        <source>Points to the correct part to replace.</source>
        <translation>Zeigt auf das richtige zu ersetzende Bauteil.</translation>
    </message>
    <message>
        <source>Grade selection</source>
        <translation>Auswahl bewerten</translation>
    </message>
    <message>
        <source>Quit exercise</source>
        <translation>Übung beenden</translation>
    </message>
    <message>
        <source>Diodes = 50 V PIV @ 2 A, Silicon Type</source>
        <translation>Dioden = 50 V Sperrspannung, 2 A, Silizium</translation>
    </message>
    <message>
        <source>Capacitor = 4700 MFD @ 25VDC</source>
        <translation>Kondensator = 4700 µF, 25 V DC</translation>
    </message>
    <message>
        <source>Transformer Primary = 120 VAC</source>
        <translation>Trafo primär = 120 V AC</translation>
    </message>
    <message>
        <source>Click here to move probe.</source>
        <translation>Hier klicken, um die Messspitze umzusetzen.</translation>
    </message>
    <message>
        <source>Click to move probe here.</source>
        <translation>Klicken, um die Messspitze hierhin zu setzen.</translation>
    </message>
    <message>
        <source>One  point is available  for repairing this power supply.</source>
        <translation>Für die Reparatur dieses Netzteils ist noch ein Punkt zu holen.</translation>
    </message>
    <message>
        <source>Bridge power supply with a Voltmeter</source>
        <translation>Brücken-Netzteil mit Voltmeter</translation>
    </message>
    <message>
        <source>Full-wave power supply with a Voltmeter</source>
        <translation>Zweiweg-Netzteil mit Voltmeter</translation>
    </message>
    <message>
        <source>Half-wave power supply with a Voltmeter</source>
        <translation>Einweg-Netzteil mit Voltmeter</translation>
    </message>
    <message>
        <source>Bridge power supply with an Oscilloscope</source>
        <translation>Brücken-Netzteil mit Oszilloskop</translation>
    </message>
    <message>
        <source>Full-wave power supply with an Oscilloscope</source>
        <translation>Zweiweg-Netzteil mit Oszilloskop</translation>
    </message>
    <message>
        <source>Half-wave power supply with an Oscilloscope</source>
        <translation>Einweg-Netzteil mit Oszilloskop</translation>
    </message>
    <message>
        <source>Awarded to:   </source>
        <translation>Verliehen an:   </translation>
    </message>
    <message>
        <source>Troubleshooting Half-wave Power Supply</source>
        <translation>Fehlersuche: Einweg-Netzteil</translation>
    </message>
    <message>
        <source>Troubleshooting Full-wave Power Supply</source>
        <translation>Fehlersuche: Zweiweg-Netzteil</translation>
    </message>
    <message>
        <source>Troubleshooting Bridge Power Supply</source>
        <translation>Fehlersuche: Brücken-Netzteil</translation>
    </message>
    <message>
        <source>Measurement Practice: Half-wave Power Supply</source>
        <translation>Messübung: Einweg-Netzteil</translation>
    </message>
    <message>
        <source>Measurement Practice: Full-wave Power Supply</source>
        <translation>Messübung: Zweiweg-Netzteil</translation>
    </message>
    <message>
        <source>Measurement Practice: Bridge Power Supply</source>
        <translation>Messübung: Brücken-Netzteil</translation>
    </message>
    <message>
        <source>13 points are available for repair of the current power supply.</source>
        <translation>Für die Reparatur dieses Netzteils gibt es 13 Punkte.</translation>
    </message>
    <message>
        <source>Test the circuit then select the part to replace.</source>
        <translation>Prüfen Sie die Schaltung und wählen Sie das zu ersetzende Bauteil.</translation>
    </message>
    <message>
        <source> Excellent, you are RIGHT ! ! !</source>
        <translation> Ausgezeichnet, das ist RICHTIG ! ! !</translation>
    </message>
    <message>
        <source>Sorry, your selection is incorrect. Try again.</source>
        <translation>Leider ist Ihre Auswahl falsch. Versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>You have two more attempts to find the bad part.</source>
        <translation>Sie haben noch zwei Versuche, das defekte Bauteil zu finden.</translation>
    </message>
    <message>
        <source>Sorry, the option you selected is incorrect. Try again.</source>
        <translation>Leider ist auch diese Auswahl falsch. Versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>You have one more attempt to find the bad part.</source>
        <translation>Sie haben noch einen Versuch, das defekte Bauteil zu finden.</translation>
    </message>
    <message>
        <source>No points were earned servicing this power supply.</source>
        <translation>Für dieses Netzteil gibt es keine Punkte.</translation>
    </message>
    <message>
        <source>Sorry, your are incorrect. An arrow points to the correct option.</source>
        <translation>Leider falsch. Ein Pfeil zeigt auf das richtige Bauteil.</translation>
    </message>
    <message>
        <source>Select "NEXT ITEM" to go on to the next bad power supply</source>
        <translation>Mit „Nächstes Netzteil“ geht es zum nächsten defekten Netzteil</translation>
    </message>
    <message>
        <source>Your exercise is complete. Click the button below to proceed.</source>
        <translation>Ihre Übung ist beendet. Klicken Sie unten, um fortzufahren.</translation>
    </message>
    <message>
        <source>Score Printing</source>
        <translation>Urkunde drucken</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Transformer Secondary = %1 V</source>
        <translation>Trafo sekundär = %1 V</translation>
    </message>
    <message>
        <source>Transformer Secondary = %1 VCT</source>
        <translation>Trafo sekundär = %1 V mit Mittelanzapfung</translation>
    </message>
    <message>
        <source>Regulator = %1 Volts , Type LM780%1</source>
        <translation>Regler = %1 Volt, Typ LM780%1</translation>
    </message>
    <message>
        <source>%1 points are available for repairing this power supply.</source>
        <translation>Für die Reparatur dieses Netzteils sind noch %1 Punkte zu holen.</translation>
    </message>
    <message>
        <source>Power supply %1 of 10 --</source>
        <translation>Netzteil %1 von 10 --</translation>
    </message>
    <message>
        <source>Score for the exercise is %1 points of 130 maximum.</source>
        <translation>Ergebnis der Übung: %1 von höchstens 130 Punkten.</translation>
    </message>
    <message>
        <source>Exercise was completed on %1 .</source>
        <translation>Die Übung wurde am %1 abgeschlossen.</translation>
    </message>
    <message>
        <source>Exercise was completed at %1.</source>
        <translation>Die Übung wurde um %1 abgeschlossen.</translation>
    </message>
    <message numerus="yes">
        <source>Your current total score is %n points.</source>
        <translation>
            <numerusform>Ihre Gesamtpunktzahl: %n Punkt.</numerusform>
            <numerusform>Ihre Gesamtpunktzahl: %n Punkte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Time on task was %1, %2, and %3.</source>
        <translation>Bearbeitungszeit: %1, %2 und %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>PNG picture (*.png);;SVG drawing (*.svg)</source>
        <translation>PNG-Bild (*.png);;SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>My results</source>
        <translation>Meine Ergebnisse</translation>
    </message>
    <message>
        <source>(attempts without a name)</source>
        <translation>(Versuche ohne Namen)</translation>
    </message>
    <message>
        <source>Bridge, voltmeter</source>
        <translation>Brücke, Voltmeter</translation>
    </message>
    <message>
        <source>Bridge, oscilloscope</source>
        <translation>Brücke, Oszilloskop</translation>
    </message>
    <message>
        <source>Full-wave, voltmeter</source>
        <translation>Zweiweg, Voltmeter</translation>
    </message>
    <message>
        <source>Full-wave, oscilloscope</source>
        <translation>Zweiweg, Oszilloskop</translation>
    </message>
    <message>
        <source>Half-wave, voltmeter</source>
        <translation>Einweg, Voltmeter</translation>
    </message>
    <message>
        <source>Half-wave, oscilloscope</source>
        <translation>Einweg, Oszilloskop</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Brücke</translation>
    </message>
    <message>
        <source>Full-wave</source>
        <translation>Zweiweg</translation>
    </message>
    <message>
        <source>Half-wave</source>
        <translation>Einweg</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>abgeschlossen</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>not finished</source>
        <translation>nicht beendet</translation>
    </message>
    <message>
        <source>Results are not recorded on this computer: the results record could not be opened.</source>
        <translation>Auf diesem Computer werden keine Ergebnisse gespeichert: Die Ergebnisdatei ließ sich nicht öffnen.</translation>
    </message>
    <message>
        <source>The results record was written by a newer version of Velmora. It is only read: new results are not recorded.</source>
        <translation>Die Ergebnisdatei stammt von einer neueren Velmora-Version. Sie wird nur gelesen: Neue Ergebnisse werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Velmora, my results</source>
        <translation>Velmora, meine Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Name on the certificates</source>
        <translation>Name auf den Urkunden</translation>
    </message>
    <message>
        <source>&amp;Chart of:</source>
        <translation>&amp;Diagramm zu:</translation>
    </message>
    <message>
        <source>Exercise in the chart</source>
        <translation>Übung im Diagramm</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Enter opens the attempt&apos;s ten supplies.</source>
        <translation>Die Eingabetaste öffnet die zehn Netzteile des Versuchs.</translation>
    </message>
    <message>
        <source>Score and time on task over the attempts</source>
        <translation>Punkte und Bearbeitungszeit über die Versuche</translation>
    </message>
    <message>
        <source>Faults I missed most</source>
        <translation>Fehler, die ich am häufigsten übersehen habe</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>Netzteil</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Übersehen</translation>
    </message>
    <message>
        <source>Wrong tries</source>
        <translation>Fehlversuche</translation>
    </message>
    <message>
        <source>Missed: not found after three wrong tries. Wrong tries: parts chosen before the right one.</source>
        <translation>Übersehen: nach drei Fehlversuchen nicht gefunden. Fehlversuche: Bauteile, die vor dem richtigen gewählt wurden.</translation>
    </message>
    <message>
        <source>&amp;Open attempt</source>
        <translation>Versuch ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Print certificate again</source>
        <translation>&amp;Urkunde erneut drucken</translation>
    </message>
    <message>
        <source>&amp;Back to the menu</source>
        <translation>&amp;Zurück zum Menü</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Probes</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>The ten supplies</source>
        <translation>Die zehn Netzteile</translation>
    </message>
    <message>
        <source>The supply and its lesson</source>
        <translation>Das Netzteil und seine Erklärung</translation>
    </message>
    <message>
        <source>Print certificate &amp;again</source>
        <translation>Urkunde &amp;erneut drucken</translation>
    </message>
    <message>
        <source>Score (points)</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Time on task (minutes)</source>
        <translation>Zeit (Minuten)</translation>
    </message>
    <message>
        <source>attempt %1: %2 points in %3</source>
        <translation>Versuch %1: %2 Punkte in %3</translation>
    </message>
    <message>
        <source>Attempt</source>
        <translation>Versuch</translation>
    </message>
    <message>
        <source>No attempts at this exercise yet.</source>
        <translation>Noch keine Versuche in dieser Übung.</translation>
    </message>
    <message>
        <source>%1, %2: %3 points, %4</source>
        <translation>%1, %2: %3 Punkte, %4</translation>
    </message>
    <message>
        <source>found at the first try</source>
        <translation>beim ersten Versuch gefunden</translation>
    </message>
    <message>
        <source>found after one wrong try</source>
        <translation>nach einem Fehlversuch gefunden</translation>
    </message>
    <message>
        <source>found after %1 wrong tries</source>
        <translation>nach %1 Fehlversuchen gefunden</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>übersehen</translation>
    </message>
    <message>
        <source>No supply of this attempt was graded.</source>
        <translation>In diesem Versuch wurde kein Netzteil bewertet.</translation>
    </message>
    <message>
        <source>Supply %1:</source>
        <translation>Netzteil %1:</translation>
    </message>
    <message>
        <source>Parts chosen, in order:</source>
        <translation>Gewählte Bauteile, der Reihe nach:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>tell-tale</source>
        <translation>entscheidender Hinweis</translation>
    </message>
    <message>
        <source>Points probed, in order:</source>
        <translation>Gemessene Punkte, der Reihe nach:</translation>
    </message>
    <message>
        <source>The lesson&apos;s tell-tale readings:</source>
        <translation>Die entscheidenden Messwerte laut Erklärung:</translation>
    </message>
    <message>
        <source>You probed %1 of %2.</source>
        <translation>Davon gemessen: %1 von %2.</translation>
    </message>
    <message>
        <source>It reads like &quot;%1&quot; on every test point: only the ohmmeter tells the two apart.</source>
        <translation>An jedem Messpunkt misst es sich wie „%1“: Nur das Ohmmeter unterscheidet die beiden.</translation>
    </message>
    <message>
        <source>Record code: %1</source>
        <translation>Ergebniscode: %1</translation>
    </message>
    <message>
        <source>DC at the %1</source>
        <translation>DC am Messpunkt „%1“</translation>
    </message>
    <message>
        <source>AC at the %1</source>
        <translation>AC am Messpunkt „%1“</translation>
    </message>
    <message>
        <source>Test point %1</source>
        <translation>Messpunkt %1</translation>
    </message>
    <message>
        <source>%1 volts AC</source>
        <translation>%1 Volt Wechselspannung</translation>
    </message>
    <message>
        <source>%1 volts DC</source>
        <translation>%1 Volt Gleichspannung</translation>
    </message>
    <message>
        <source>%1 ohms</source>
        <translation>%1 Ohm</translation>
    </message>
    <message>
        <source>One point charged</source>
        <translation>Ein Punkt abgezogen</translation>
    </message>
    <message>
        <source>%1 points charged</source>
        <translation>%1 Punkte abgezogen</translation>
    </message>
    <message>
        <source>one point left.</source>
        <translation>ein Punkt übrig.</translation>
    </message>
    <message>
        <source>%1 points left.</source>
        <translation>%1 Punkte übrig.</translation>
    </message>
    <message>
        <source>0.2 volts per division</source>
        <translation>0,2 Volt pro Teilung</translation>
    </message>
    <message>
        <source>1 volt per division</source>
        <translation>1 Volt pro Teilung</translation>
    </message>
    <message>
        <source>5 volts per division</source>
        <translation>5 Volt pro Teilung</translation>
    </message>
    <message>
        <source>50 volts per division</source>
        <translation>50 Volt pro Teilung</translation>
    </message>
    <message>
        <source>AC coupling</source>
        <translation>AC-Kopplung</translation>
    </message>
    <message>
        <source>DC coupling</source>
        <translation>DC-Kopplung</translation>
    </message>
    <message>
        <source>%1: right.</source>
        <translation>%1: richtig.</translation>
    </message>
    <message>
        <source>No part chosen: wrong.</source>
        <translation>Kein Bauteil gewählt: falsch.</translation>
    </message>
    <message>
        <source>%1: wrong.</source>
        <translation>%1: falsch.</translation>
    </message>
    <message>
        <source>First wrong try.</source>
        <translation>Erster Fehlversuch.</translation>
    </message>
    <message>
        <source>Second wrong try.</source>
        <translation>Zweiter Fehlversuch.</translation>
    </message>
    <message>
        <source>Third wrong try.</source>
        <translation>Dritter Fehlversuch.</translation>
    </message>
    <message>
        <source>The correct part was the %1. No points were earned for this power supply.</source>
        <translation>Das richtige Bauteil war: %1. Für dieses Netzteil gibt es keine Punkte.</translation>
    </message>
    <message>
        <source>Two more attempts,</source>
        <translation>Noch zwei Versuche,</translation>
    </message>
    <message>
        <source>One more attempt,</source>
        <translation>Noch ein Versuch,</translation>
    </message>
    <message>
        <source>Total score %1 points.</source>
        <translation>Gesamtpunktzahl %1 Punkte.</translation>
    </message>
    <message>
        <source>Voltmeter off</source>
        <translation>Voltmeter aus</translation>
    </message>
    <message>
        <source>Trace up</source>
        <translation>Strahl nach oben</translation>
    </message>
    <message>
        <source>Trace down</source>
        <translation>Strahl nach unten</translation>
    </message>
    <message>
        <source>Trace left</source>
        <translation>Strahl nach links</translation>
    </message>
    <message>
        <source>Trace right</source>
        <translation>Strahl nach rechts</translation>
    </message>
    <message>
        <source>%1 on the ohmmeter. Switching it on costs two points.</source>
        <translation>%1 am Ohmmeter. Einschalten kostet zwei Punkte.</translation>
    </message>
    <message>
        <source>Ohmmeter on</source>
        <translation>Ohmmeter an</translation>
    </message>
    <message>
        <source>Test leads swapped</source>
        <translation>Messleitungen vertauscht</translation>
    </message>
    <message>
        <source>Test leads swapped.</source>
        <translation>Messleitungen vertauscht.</translation>
    </message>
    <message>
        <source>Power supply %1 of 10. 13 points are available.</source>
        <translation>Netzteil %1 von 10. 13 Punkte sind zu vergeben.</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>Primärwicklung</translation>
    </message>
    <message>
        <source>secondary</source>
        <translation>Sekundärwicklung</translation>
    </message>
    <message>
        <source>Ohmmeter test %1</source>
        <translation>Ohmmeter-Test %1</translation>
    </message>
    <message>
        <source>The correct part: %1</source>
        <translation>Das richtige Bauteil: %1</translation>
    </message>
</context>
<context>
    <name>AppStream metainfo</name>
    <message>
        <source>Troubleshooting trainer for linear DC power supplies</source>
        <translation>Trainer für die Fehlersuche an linearen Gleichspannungsnetzteilen</translation>
    </message>
    <message>
        <source>The Velmora developers</source>
        <translation>Die Velmora-Entwickler</translation>
    </message>
    <message>
        <source>Velmora is a training simulator for electronics students and their teachers. The student works on a picture of a real circuit board, a half-wave, full-wave centre-tapped or bridge rectifier supply with switch, fuse, transformer, diodes, filter capacitor, bleeder resistor and a three-terminal regulator, and finds its one faulty part.</source>
        <translation>Velmora ist ein Trainingssimulator für Auszubildende und Studierende der Elektronik und ihre Lehrkräfte. Am Bild einer echten Leiterplatte, einem Einweg-, Zweiweg- (Mittelpunkt-) oder Brückengleichrichter-Netzteil mit Schalter, Sicherung, Transformator, Dioden, Siebkondensator, Entladewiderstand und Dreibein-Spannungsregler, finden die Lernenden das eine defekte Bauteil.</translation>
    </message>
    <message>
        <source>24 test points to probe with a digital voltmeter or an oscilloscope</source>
        <translation>24 Messpunkte für das Digitalvoltmeter oder das Oszilloskop</translation>
    </message>
    <message>
        <source>an ohmmeter for testing single parts taken out of the circuit</source>
        <translation>ein Ohmmeter, um einzelne ausgebaute Bauteile zu prüfen</translation>
    </message>
    <message>
        <source>new part values within real-world tolerances for every supply, and meters with the small errors and drift of real instruments</source>
        <translation>neue Bauteilwerte innerhalb realer Toleranzen für jedes Netzteil und Messgeräte mit den kleinen Fehlern und der Drift echter Instrumente</translation>
    </message>
    <message>
        <source>scored and timed exercises of ten supplies, with a printable certificate</source>
        <translation>bewertete Übungen mit Zeitmessung aus zehn Netzteilen, mit druckbarer Urkunde</translation>
    </message>
    <message>
        <source>measurement practice on working supplies, without scoring</source>
        <translation>Messübungen an intakten Netzteilen, ohne Bewertung</translation>
    </message>
    <message>
        <source>The workbench in an oscilloscope exercise</source>
        <translation>Der Arbeitsplatz in einer Übung mit dem Oszilloskop</translation>
    </message>
    <message>
        <source>First release.</source>
        <translation>Erste Veröffentlichung.</translation>
    </message>
</context>
<context>
    <name>Command line</name>
    <message>
        <source>Try '%1 --help' for more information.</source>
        <translation>„%1 --help“ gibt weitere Informationen.</translation>
    </message>
    <message>
        <source>Velmora: a training simulator for troubleshooting linear DC power supplies.</source>
        <translation>Velmora: ein Trainingssimulator für die Fehlersuche an linearen Gleichspannungsnetzteilen.</translation>
    </message>
    <message>
        <source>Qt's standard options, such as -platform, -style and -display, are accepted too.</source>
        <translation>Die Standardoptionen von Qt wie -platform, -style und -display werden ebenfalls angenommen.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Diese Hilfe ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Print the version and the licence, and exit.</source>
        <translation>Version und Lizenz ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Start in a normal resizable window instead of full screen. --windowed=WIDTHxHEIGHT sets the window's size in pixels (e.g. --windowed=1280x800); without it the window takes the size and place it had when last closed.</source>
        <translation>In einem normalen, größenveränderlichen Fenster statt im Vollbild starten. --windowed=BREITExHÖHE legt die Größe des Fensters in Pixeln fest (z. B. --windowed=1280x800); ohne Größe erhält das Fenster die Größe und Lage, die es beim letzten Schließen hatte.</translation>
    </message>
    <message>
        <source>Unexpected argument '%1'.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Licence: %1 &lt;%2&gt;.</source>
        <translation>Lizenz: %1 &lt;%2&gt;.</translation>
    </message>
    <message>
        <source>This is free software: you are free to change and redistribute it.</source>
        <translation>Dies ist freie Software: Sie dürfen sie verändern und weitergeben.</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.</translation>
    </message>
    <message>
        <source>--windowed=%1: the size must be WIDTHxHEIGHT in pixels, at least %2x%3, such as 1280x800.</source>
        <translation>--windowed=%1: Die Größe muss BREITExHÖHE in Pixeln sein, mindestens %2x%3, etwa 1280x800.</translation>
    </message>
    <message>
        <source>Velmora needs a graphical display, and none was found (DISPLAY is not set).</source>
        <translation>Velmora braucht eine grafische Anzeige, und es wurde keine gefunden (DISPLAY ist nicht gesetzt).</translation>
    </message>
    <message>
        <source>Run it from a desktop session, or on a machine without one under a virtual display:</source>
        <translation>Starten Sie es in einer Desktop-Sitzung oder, auf einem Rechner ohne Desktop, mit einer virtuellen Anzeige:</translation>
    </message>
    <message>
        <source>Velmora cannot open its window: the display %1 does not answer (%2).</source>
        <translation>Velmora kann sein Fenster nicht öffnen: Die Anzeige %1 antwortet nicht (%2).</translation>
    </message>
    <message>
        <source>Check that the desktop session is running and that DISPLAY names it, or run Velmora under a virtual display:</source>
        <translation>Prüfen Sie, ob die Desktop-Sitzung läuft und DISPLAY sie nennt, oder starten Sie Velmora mit einer virtuellen Anzeige:</translation>
    </message>
    <message>
        <source>Open the teacher&apos;s class view of the results: this machine&apos;s record, or the lab server&apos;s when one is configured (the teacher&apos;s role reads it).</source>
        <translation>Die Klassenübersicht der Ergebnisse für Lehrkräfte öffnen: die Ergebnisse dieses Rechners oder, wenn einer eingerichtet ist, die des Laborservers (gelesen mit der Rolle der Lehrkraft).</translation>
    </message>
</context>
<context>
    <name>Desktop entry</name>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Power Supply Troubleshooting Trainer</source>
        <translation>Fehlersuche-Trainer für Netzteile</translation>
    </message>
    <message>
        <source>Troubleshoot half-wave, full-wave and bridge DC power supplies with voltmeter, oscilloscope and ohmmeter</source>
        <translation>Fehlersuche an Einweg-, Zweiweg- und Brücken-Gleichspannungsnetzteilen mit Voltmeter, Oszilloskop und Ohmmeter</translation>
    </message>
    <message>
        <source>electronics</source>
        <translation>Elektronik</translation>
    </message>
    <message>
        <source>power supply</source>
        <translation>Netzteil</translation>
    </message>
    <message>
        <source>troubleshooting</source>
        <translation>Fehlersuche</translation>
    </message>
    <message>
        <source>rectifier</source>
        <translation>Gleichrichter</translation>
    </message>
    <message>
        <source>oscilloscope</source>
        <translation>Oszilloskop</translation>
    </message>
    <message>
        <source>voltmeter</source>
        <translation>Voltmeter</translation>
    </message>
    <message>
        <source>ohmmeter</source>
        <translation>Ohmmeter</translation>
    </message>
    <message>
        <source>trainer</source>
        <translation>Lernprogramm</translation>
    </message>
</context>
<context>
    <name>Licence</name>
    <message>
        <source>Copyright (C) 2026 The Velmora developers</source>
        <translation>Copyright (C) 2026 Die Velmora-Entwickler</translation>
    </message>
    <message>
        <source>GNU General Public License, version 3 or later</source>
        <translation>GNU General Public License, Version 3 oder neuer</translation>
    </message>
</context>
<context>
    <name>Manual page</name>
    <message>
        <source>December 2026</source>
        <translation>Dezember 2026</translation>
    </message>
    <message>
        <source>User Commands</source>
        <translation>Benutzerbefehle</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>BEZEICHNUNG</translation>
    </message>
    <message>
        <source>velmora \- troubleshooting trainer for linear DC power supplies</source>
        <translation>velmora \- Trainer für die Fehlersuche an linearen Gleichspannungsnetzteilen</translation>
    </message>
    <message>
        <source>SYNOPSIS</source>
        <translation>ÜBERSICHT</translation>
    </message>
    <message>
        <source>.B velmora
.RB [ \-\-windowed [ =\fIWIDTH\fBx\fIHEIGHT\fR ]]
.RI [ "Qt options" ]</source>
        <translation>.B velmora
.RB [ \-\-windowed [ =\fIBREITE\fBx\fIHÖHE\fR ]]
.RI [ "Qt-Optionen" ]</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>BESCHREIBUNG</translation>
    </message>
    <message>
        <source>.B velmora
is a training simulator for electronics students.
The student works on a picture of a real circuit board: a half\-wave, full\-wave
centre\-tapped or bridge rectifier supply with switch, fuse, transformer, diodes,
filter capacitor, bleeder resistor and a three\-terminal regulator.
The student probes 24 test points with a digital voltmeter or an oscilloscope,
takes single parts out to test them with an ohmmeter, and names the faulty part.</source>
        <translation>.B velmora
ist ein Trainingssimulator für Auszubildende und Studierende der Elektronik.
Sie arbeiten am Bild einer echten Leiterplatte: einem Einweg-, Zweiweg- (Mittelpunkt-)
oder Brückengleichrichter-Netzteil mit Schalter, Sicherung, Transformator, Dioden,
Siebkondensator, Entladewiderstand und Dreibein-Spannungsregler.
Sie messen an 24 Messpunkten mit einem Digitalvoltmeter oder einem Oszilloskop,
bauen einzelne Bauteile aus, um sie mit einem Ohmmeter zu prüfen, und benennen
das defekte Bauteil.</translation>
    </message>
    <message>
        <source>Every supply draws new part values within real\-world tolerances and has exactly
one defect; the meters have the small accuracy, drift and repeatability errors
of real instruments.
Ten supplies make an exercise, scored out of 130 and timed, and the student can
print a certificate at the end.
Measurement practice on working supplies is there too, without scoring.</source>
        <translation>Jedes Netzteil erhält neue Bauteilwerte innerhalb realer Toleranzen und hat genau
einen Fehler; die Messgeräte haben die kleinen Genauigkeits-, Drift- und
Wiederholfehler echter Instrumente.
Zehn Netzteile bilden eine Übung mit höchstens 130 Punkten und Zeitmessung;
am Ende lässt sich eine Urkunde drucken.
Messübungen an intakten Netzteilen gibt es auch, ohne Bewertung.</translation>
    </message>
    <message>
        <source>The program starts full screen.
In a normal window it remembers the window's size and place for the next start.</source>
        <translation>Das Programm startet im Vollbild.
In einem normalen Fenster merkt es sich Größe und Lage des Fensters für den
nächsten Start.</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIONEN</translation>
    </message>
    <message>
        <source>.BR \-\-windowed [ =\fIWIDTH\fBx\fIHEIGHT\fR ]
Start in a normal resizable window instead of full screen.
With a size, such as
.BR \-\-windowed=1280x800 ,
the window has that size in pixels (at least 320x240); without one it takes the
size and place it had when the program last ran in a window.</source>
        <translation>.BR \-\-windowed [ =\fIBREITE\fBx\fIHÖHE\fR ]
Startet in einem normalen, größenveränderlichen Fenster statt im Vollbild.
Mit einer Größe, etwa
.BR \-\-windowed=1280x800 ,
hat das Fenster diese Größe in Pixeln (mindestens 320x240); ohne Größe erhält es
die Größe und Lage, die es beim letzten Lauf im Fenster hatte.</translation>
    </message>
    <message>
        <source>.I Qt options
The options every Qt program takes are accepted too, such as
.BI \-platform " name" ,
.BI \-style " style"
and
.BI \-display " display" .</source>
        <translation>.I Qt-Optionen
Die Optionen, die jedes Qt-Programm kennt, werden ebenfalls angenommen, etwa
.BI \-platform " Name" ,
.BI \-style " Stil"
und
.BI \-display " Anzeige" .</translation>
    </message>
    <message>
        <source>.BR \-h ", " \-\-help
Print a summary of the options and exit.</source>
        <translation>.BR \-h ", " \-\-help
Gibt eine Übersicht der Optionen aus und beendet sich.</translation>
    </message>
    <message>
        <source>.BR \-v ", " \-\-version
Print the version and the licence and exit.</source>
        <translation>.BR \-v ", " \-\-version
Gibt die Version und die Lizenz aus und beendet sich.</translation>
    </message>
    <message>
        <source>KEYS</source>
        <translation>TASTEN</translation>
    </message>
    <message>
        <source>.B F1
Help: the program's information texts and the About dialog, from every screen.</source>
        <translation>.B F1
Hilfe: die Informationstexte des Programms und der Dialog
.IR "Über Velmora" ,
auf jedem Bildschirm.</translation>
    </message>
    <message>
        <source>.B F11
Switch between full screen and a normal window.</source>
        <translation>.B F11
Wechselt zwischen Vollbild und normalem Fenster.</translation>
    </message>
    <message>
        <source>.B Ctrl+Q
Quit.
During an exercise the program asks first, as its
.I Quit exercise
button does.</source>
        <translation>.B Strg+Q
Beendet das Programm.
Während einer Übung fragt es zuerst nach, wie bei der Schaltfläche
.IR "Übung beenden" .</translation>
    </message>
    <message>
        <source>EXIT STATUS</source>
        <translation>EXIT-STATUS</translation>
    </message>
    <message>
        <source>0 when the program ends normally or after
.B \-\-help
or
.BR \-\-version ;
2 for an option it does not know, a size it cannot use, or when no graphical
display is available or the display does not answer.</source>
        <translation>0, wenn das Programm normal endet oder nach
.B \-\-help
oder
.BR \-\-version ;
2 bei einer unbekannten Option, einer unbrauchbaren Größe oder wenn keine grafische
Anzeige verfügbar ist oder die Anzeige nicht antwortet.</translation>
    </message>
    <message>
        <source>ENVIRONMENT</source>
        <translation>UMGEBUNG</translation>
    </message>
    <message>
        <source>.B DISPLAY\fR, \fBWAYLAND_DISPLAY
The graphical display to use.
Without one, run the program under a virtual display, for example
.BR "xvfb\-run \-s \(aq\-screen 0 1920x1080x24\(aq velmora" .</source>
        <translation>.B DISPLAY\fR, \fBWAYLAND_DISPLAY
Die grafische Anzeige, die das Programm verwendet.
Ohne eine solche starten Sie das Programm mit einer virtuellen Anzeige, zum Beispiel
.BR "xvfb\-run \-s \(aq\-screen 0 1920x1080x24\(aq velmora" .</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>DATEIEN</translation>
    </message>
    <message>
        <source>.I $XDG_CONFIG_HOME/Velmora/Velmora.conf
Whether the program last ran full screen, and its window's size and place
(by default in
.IR ~/.config ).</source>
        <translation>.I $XDG_CONFIG_HOME/Velmora/Velmora.conf
Ob das Programm zuletzt im Vollbild lief, und Größe und Lage seines Fensters
(standardmäßig in
.IR ~/.config ).</translation>
    </message>
    <message>
        <source>COPYRIGHT</source>
        <translation>COPYRIGHT</translation>
    </message>
    <message>
        <source>Copyright \(co 2026 The Velmora developers.
Velmora is free software under the GNU General Public License, version 3 or
later.
Its shipped Liberation fonts are under the SIL Open Font License, version 1.1.</source>
        <translation>Copyright \(co 2026 Die Velmora-Entwickler.
Velmora ist freie Software unter der GNU General Public License, Version 3 oder
neuer.
Die mitgelieferten Liberation-Schriften stehen unter der SIL Open Font License,
Version 1.1.</translation>
    </message>
    <message>
        <source>.B velmora
.RB [ \-\-windowed [ =\fIWIDTH\fBx\fIHEIGHT\fR ]]
.RI [ &quot;Qt options&quot; ]
.RB [ \-\-results\-server
.IR CONNINFO ]
.RB [ \-\-class ]</source>
        <translation>.B velmora
.RB [ \-\-windowed [ =\fIBREITE\fBx\fIHÖHE\fR ]]
.RI [ &quot;Qt-Optionen&quot; ]
.RB [ \-\-results\-server
.IR VERBINDUNG ]
.RB [ \-\-class ]</translation>
    </message>
    <message>
        <source>.BI \-\-results\-server &quot; CONNINFO&quot;
Send every result also to the lab&apos;s PostgreSQL server
.IR CONNINFO :
a libpq connection string such as
.B \(dqhost=lab\-db dbname=velmora user=lab_machine\(dq
or a service name from the libpq service file.
Without it, the server in the system\-wide settings is used, if any.
Results wait in the local record while the server cannot be reached.</source>
        <translation>.BI \-\-results\-server &quot; VERBINDUNG&quot;
Sendet jedes Ergebnis auch an den PostgreSQL\-Server des Labors
.IR VERBINDUNG :
eine libpq\-Verbindungsangabe wie
.B \(dqhost=lab\-db dbname=velmora user=lab_machine\(dq
oder ein Dienstname aus der libpq\-Dienstdatei.
Ohne diese Option gilt der Server aus den systemweiten Einstellungen, falls einer eingetragen ist.
Solange der Server nicht erreichbar ist, warten die Ergebnisse in der lokalen Aufzeichnung.</translation>
    </message>
    <message>
        <source>.BI \-\-forget\-student &quot; NAME&quot;
Delete every attempt of the student named
.I NAME
(as typed on the certificate) from this user&apos;s results record, and exit.</source>
        <translation>.BI \-\-forget\-student &quot; NAME&quot;
Löscht jeden Versuch der Person namens
.I NAME
(wie auf der Urkunde eingegeben) aus der Ergebnisaufzeichnung dieses Benutzers und beendet sich.</translation>
    </message>
    <message>
        <source>.I $XDG_DATA_HOME/Velmora/Velmora/results.sqlite
The results record: every attempt and graded supply (by default in
.IR ~/.local/share ).</source>
        <translation>.I $XDG_DATA_HOME/Velmora/Velmora/results.sqlite
Die Ergebnisaufzeichnung: jeder Versuch und jedes bewertete Netzteil (standardmäßig in
.IR ~/.local/share ).</translation>
    </message>
    <message>
        <source>.I /etc/xdg/Velmora/Velmora.conf
System\-wide settings: the lab server, as
.B server=
in the group
.BR [results] .</source>
        <translation>.I /etc/xdg/Velmora/Velmora.conf
Systemweite Einstellungen: der Server des Labors, als
.B server=
in der Gruppe
.BR [results] .</translation>
    </message>
    <message>
        <source>.I /usr/share/velmora/
The lab server&apos;s schema, roles and the SQL that forgets a student there.</source>
        <translation>.I /usr/share/velmora/
Schema und Rollen des Laborservers und das SQL, das dort eine Person vergisst.</translation>
    </message>
    <message>
        <source>.B \-\-class
Open the teacher&apos;s class view instead of the exercises: every student&apos;s
attempts, best and last scores, the class&apos;s score distribution, the hardest
faults, how directly each fault is diagnosed, the parts chosen instead of the
faulty one, one student&apos;s probe path, and a certificate&apos;s record code looked
up. It reads this user&apos;s results record, or the lab server&apos;s when one is
configured (log in with a role of
.BR velmora_teacher ).
Every table exports as CSV, the chart as PNG or SVG.</source>
        <translation>.B \-\-class
Öffnet statt der Übungen die Klassenübersicht für Lehrkräfte: die Durchgänge
jeder Person mit bester und letzter Punktzahl, die Punkteverteilung der Klasse,
die schwierigsten Fehler, wie direkt jeder Fehler diagnostiziert wird, die
statt des defekten gewählten Bauteile, den Messweg einer Person und die Suche
nach dem Code einer Urkunde. Gelesen wird die Ergebnisaufzeichnung dieses
Benutzers oder, wenn einer eingerichtet ist, der Laborserver (Anmeldung mit
einer Rolle von
.BR velmora_teacher ).
Jede Tabelle lässt sich als CSV exportieren, das Diagramm als PNG oder SVG.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option '%1'.</source>
        <translation>Unbekannte Option '%1'.</translation>
    </message>
</context>
<context>
    <name>velmora::ui::Class_view_page</name>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>Class view</source>
        <translation>Klassenübersicht</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <translation>Ergebnisse: %1</translation>
    </message>
    <message>
        <source>The record %1 cannot be read: %2</source>
        <translation>Die Ergebnisse %1 können nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>&amp;bis</translation>
    </message>
    <message>
        <source>E&amp;xercise:</source>
        <translation>Ü&amp;bung:</translation>
    </message>
    <message>
        <source>All exercises</source>
        <translation>Alle Übungen</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Von Datum</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Bis Datum</translation>
    </message>
    <message>
        <source>&amp;Students</source>
        <translation>Schüler/&amp;innen</translation>
    </message>
    <message>
        <source>Score &amp;distribution</source>
        <translation>Punkte&amp;verteilung</translation>
    </message>
    <message>
        <source>&amp;Hardest faults</source>
        <translation>Schwierigste &amp;Fehler</translation>
    </message>
    <message>
        <source>Dia&amp;gnosis</source>
        <translation>Dia&amp;gnose</translation>
    </message>
    <message>
        <source>&amp;Confusion</source>
        <translation>Ver&amp;wechslungen</translation>
    </message>
    <message>
        <source>&amp;Probe path</source>
        <translation>&amp;Messweg</translation>
    </message>
    <message>
        <source>&amp;Record code</source>
        <translation>&amp;Urkundencode</translation>
    </message>
    <message>
        <source>Score distribution per exercise</source>
        <translation>Punkteverteilung je Übung</translation>
    </message>
    <message>
        <source>A box per exercise: lowest, lower quartile, median, upper quartile and highest score of the completed attempts. The table below gives the same numbers.</source>
        <translation>Ein Kasten je Übung: niedrigste Punktzahl, unteres Quartil, Median, oberes Quartil und höchste Punktzahl der abgeschlossenen Durchgänge. Die Tabelle darunter enthält dieselben Zahlen.</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Schüler/in</translation>
    </message>
    <message>
        <source>Attempt</source>
        <translation>Durchgang</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>Netzteil</translation>
    </message>
    <message>
        <source>Record c&amp;ode of a certificate:</source>
        <translation>&amp;Code einer Urkunde:</translation>
    </message>
    <message>
        <source>&amp;Look up</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Export table as CSV…</source>
        <translation>Tabelle als CSV &amp;exportieren…</translation>
    </message>
    <message>
        <source>Export c&amp;hart…</source>
        <translation>&amp;Diagramm exportieren…</translation>
    </message>
    <message>
        <source>The chart cannot be shown: %1</source>
        <translation>Das Diagramm kann nicht gezeigt werden: %1</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Time on task (min)</source>
        <translation>Bearbeitungszeit (min)</translation>
    </message>
    <message>
        <source>%1: best</source>
        <translation>%1: beste</translation>
    </message>
    <message>
        <source>%1: last</source>
        <translation>%1: letzte</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Completed attempts</source>
        <translation>Abgeschlossene Durchgänge</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Niedrigste</translation>
    </message>
    <message>
        <source>Lower quartile</source>
        <translation>Unteres Quartil</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Upper quartile</source>
        <translation>Oberes Quartil</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Höchste</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Scores of completed attempts per exercise</source>
        <translation>Punkte abgeschlossener Durchgänge je Übung</translation>
    </message>
    <message>
        <source>Supply type</source>
        <translation>Netzteilart</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Graded</source>
        <translation>Bewertet</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Verfehlt</translation>
    </message>
    <message>
        <source>Missed (%)</source>
        <translation>Verfehlt (%)</translation>
    </message>
    <message>
        <source>Wrong tries</source>
        <translation>Fehlversuche</translation>
    </message>
    <message>
        <source>Wrong tries per supply</source>
        <translation>Fehlversuche je Netzteil</translation>
    </message>
    <message>
        <source>Probes per supply</source>
        <translation>Messungen je Netzteil</translation>
    </message>
    <message>
        <source>Tell-tale readings</source>
        <translation>Verräterische Messungen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>With a tell-tale reading (%)</source>
        <translation>Mit verräterischer Messung (%)</translation>
    </message>
    <message>
        <source>Probes up to the first tell-tale</source>
        <translation>Messungen bis zur ersten verräterischen</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>only the ohmmeter</source>
        <translation>nur das Ohmmeter</translation>
    </message>
    <message>
        <source>Faulty part</source>
        <translation>Defektes Bauteil</translation>
    </message>
    <message>
        <source>Chosen instead</source>
        <translation>Stattdessen gewählt</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>%1, %2: %3 points</source>
        <translation>%1, %2: %3 Punkte</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Test point</source>
        <translation>Messpunkt</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Tell-tale</source>
        <translation>Verräterisch</translation>
    </message>
    <message>
        <source>No attempt of this student in the filter.</source>
        <translation>Kein Durchgang dieser Person im gewählten Zeitraum und in der gewählten Übung.</translation>
    </message>
    <message>
        <source>Supply %1 of this attempt was not graded.</source>
        <translation>Netzteil %1 dieses Durchgangs wurde nicht bewertet.</translation>
    </message>
    <message>
        <source>Supply %1: %2. Parts chosen, in order: %3. %4 wrong tries, %5 points, %6 probes, ohmmeter used %7 times.</source>
        <translation>Netzteil %1: %2. Gewählte Bauteile der Reihe nach: %3. %4 Fehlversuche, %5 Punkte, %6 Messungen, Ohmmeter %7-mal benutzt.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>Record code</source>
        <translation>Urkundencode</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Ending</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>abgeschlossen</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>not ended</source>
        <translation>nicht beendet</translation>
    </message>
    <message>
        <source>No attempt has the record code %1.</source>
        <translation>Kein Durchgang hat den Urkundencode %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s) with this record code.</source>
        <translation>
            <numerusform>%n Durchgang mit diesem Urkundencode.</numerusform>
            <numerusform>%n Durchgänge mit diesem Urkundencode.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Scope</name>
    <message>
        <source>on the centre line</source>
        <translation>auf der Mittellinie</translation>
    </message>
    <message>
        <source>%1 divisions above the centre line</source>
        <translation>%1 Teilungen über der Mittellinie</translation>
    </message>
    <message>
        <source>%1 divisions below the centre line</source>
        <translation>%1 Teilungen unter der Mittellinie</translation>
    </message>
    <message>
        <source>%1 volts, %2</source>
        <translation>%1 Volt, %2</translation>
    </message>
    <message>
        <source>No trace.</source>
        <translation>Kein Strahl.</translation>
    </message>
    <message>
        <source> at %1.</source>
        <translation> bei %1.</translation>
    </message>
    <message>
        <source>: top %1; bottom %2.</source>
        <translation>: oben %1; unten %2.</translation>
    </message>
    <message>
        <source> %1 hertz.</source>
        <translation> %1 Hertz.</translation>
    </message>
    <message>
        <source> Above the screen: choose more volts per division or move the trace down.</source>
        <translation> Über dem Bildschirm: mehr Volt pro Teilung wählen oder den Strahl nach unten schieben.</translation>
    </message>
    <message>
        <source> Below the screen: choose more volts per division or move the trace up.</source>
        <translation> Unter dem Bildschirm: mehr Volt pro Teilung wählen oder den Strahl nach oben schieben.</translation>
    </message>
    <message>
        <source> Taller than the screen: choose more volts per division.</source>
        <translation> Höher als der Bildschirm: mehr Volt pro Teilung wählen.</translation>
    </message>
    <message>
        <source> The top is cut off: choose more volts per division or move the trace down.</source>
        <translation> Oben abgeschnitten: mehr Volt pro Teilung wählen oder den Strahl nach unten schieben.</translation>
    </message>
    <message>
        <source> The bottom is cut off: choose more volts per division or move the trace up.</source>
        <translation> Unten abgeschnitten: mehr Volt pro Teilung wählen oder den Strahl nach oben schieben.</translation>
    </message>
    <message>
        <source> The trace ends %1 divisions before the right edge: move it right.</source>
        <translation> Der Strahl endet %1 Teilungen vor dem rechten Rand: nach rechts schieben.</translation>
    </message>
</context>
</TS>