<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>tilmora: unexpected argument &apos;%1&apos;</source>
        <translation>tilmora: unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>tilmora: unrecognized option &apos;%1&apos;</source>
        <translation>tilmora: unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>tilmora: option &apos;%1&apos; requires an argument</source>
        <translation>tilmora: Option „%1“ verlangt ein Argument</translation>
    </message>
    <message>
        <source>tilmora: option &apos;--site&apos; needs &apos;--search&apos;</source>
        <translation>tilmora: Option „--site“ braucht „--search“</translation>
    </message>
    <message>
        <source>Usage: tilmora [OPTION]
Search brick collector sites for a set number, name or keyword: type it, tick
the sites and press Enter, and Tilmora opens the default web browser once for
every ticked site.

  --search QUERY  search the ticked sites for QUERY in the default web browser,
                  without the window; a running Tilmora does it with its ticks
  --site NAME     search this site instead of the ticked ones; NAME is a site&apos;s
                  settings key or caption, in any case; may be repeated
  --help          show this help and exit
  --version       show the version and exit

A query whose first word is a keyword of the settings searches that keyword&apos;s
sites. --search ends with status 0 when every site was handed to the browser,
1 on a failure and 2 for wrong usage. A second start shows the running
Tilmora&apos;s window. Everything else is chosen in the window; man tilmora lists
its keyboard shortcuts.
</source>
        <translation>Aufruf: tilmora [OPTION]
Durchsucht Klemmbaustein-Sammlerseiten nach Setnummer, Name oder Stichwort:
Geben Sie es ein, kreuzen Sie die Seiten an und drücken Sie die Eingabetaste,
dann öffnet Tilmora den Standard-Webbrowser einmal für jede angekreuzte Seite.

  --search ANFRAGE  die angekreuzten Seiten im Standard-Webbrowser nach ANFRAGE
                    durchsuchen, ohne Fenster; ein laufendes Tilmora tut es mit
                    seinen Häkchen
  --site NAME       diese Seite statt der angekreuzten durchsuchen; NAME ist der
                    Einstellungsschlüssel oder die Beschriftung einer Seite, in
                    beliebiger Schreibung; auch mehrmals
  --help            diese Hilfe anzeigen und beenden
  --version         die Version anzeigen und beenden

Beginnt eine Anfrage mit einem Stichwort aus den Einstellungen, werden dessen
Seiten durchsucht. --search endet mit Status 0, wenn jede Seite an den Browser
übergeben wurde, 1 bei einem Fehler und 2 bei falschem Aufruf. Ein zweiter Start
zeigt das Fenster des laufenden Tilmora. Alles Weitere wählen Sie im Fenster;
man tilmora nennt die Tastenkürzel (auf Englisch).
</translation>
    </message>
    <message>
        <source>tilmora: write error: %1</source>
        <translation>tilmora: Schreibfehler: %1</translation>
    </message>
    <message>
        <source>tilmora: no search site is named &apos;%1&apos;</source>
        <translation>tilmora: keine Suchseite heißt „%1“</translation>
    </message>
</context>
<context>
    <name>DesktopBus</name>
    <message>
        <source>tilmora: the running Tilmora does not answer; starting on its own</source>
        <translation>tilmora: das laufende Tilmora antwortet nicht; es startet ein eigenes</translation>
    </message>
    <message>
        <source>tilmora: the running Tilmora is searching already; try again when it is done</source>
        <translation>tilmora: das laufende Tilmora sucht gerade; versuchen Sie es wieder, wenn es fertig ist</translation>
    </message>
</context>
<context>
    <name>DesktopSearch</name>
    <message>
        <source>Search %1 for ‘%2’</source>
        <translation>%1 nach „%2“ durchsuchen</translation>
    </message>
    <message>
        <source>Search the ticked sites for ‘%1’</source>
        <translation>Die angekreuzten Seiten nach „%1“ durchsuchen</translation>
    </message>
    <message>
        <source>No search site is ticked.</source>
        <translation>Keine Suchseite ist angekreuzt.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>tilmora: the windows could not be opened (Qt&apos;s Windows platform did not start). Reinstall Tilmora.</source>
        <translation>tilmora: die Fenster ließen sich nicht öffnen (Qts Windows-Plattform startete nicht). Installieren Sie Tilmora neu.</translation>
    </message>
    <message>
        <source>%1 not set</source>
        <translation>%1 nicht gesetzt</translation>
    </message>
    <message>
        <source>tilmora: no graphical display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set). Start Tilmora from your desktop, or over ssh with X forwarding (ssh -X).</source>
        <translation>tilmora: keine grafische Anzeige, auf der sich das Fenster öffnen lässt (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt). Starten Sie Tilmora aus Ihrer Arbeitsumgebung oder über ssh mit X-Weiterleitung (ssh -X).</translation>
    </message>
    <message>
        <source>tilmora: no graphical display to open the window on (no display platform could start with %1, %2, %3). Start Tilmora from your desktop, or over ssh with X forwarding (ssh -X).</source>
        <translation>tilmora: keine grafische Anzeige, auf der sich das Fenster öffnen lässt (keine Anzeigeplattform ließ sich mit %1, %2, %3 starten). Starten Sie Tilmora aus Ihrer Arbeitsumgebung oder über ssh mit X-Weiterleitung (ssh -X).</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Please enter a search query in the search field.</source>
        <translation>Bitte geben Sie einen Suchbegriff in das Suchfeld ein.</translation>
    </message>
    <message>
        <source>The search query contains a character that cannot be passed to the browser.</source>
        <translation>Der Suchbegriff enthält ein Zeichen, das sich nicht an den Browser übergeben lässt.</translation>
    </message>
    <message>
        <source>Please select at least one search site.</source>
        <translation>Bitte wählen Sie mindestens eine Suchseite aus.</translation>
    </message>
    <message>
        <source>Unable to open URL. Install browser first!</source>
        <translation>Die Adresse lässt sich nicht öffnen. Installieren Sie zuerst einen Browser!</translation>
    </message>
    <message>
        <source>Unable to open URL. The browser &quot;%1&quot; could not be started: it is not the desktop entry of an installed program.</source>
        <translation>Die Adresse lässt sich nicht öffnen. Der Browser „%1“ konnte nicht gestartet werden: Er ist nicht der Desktop-Eintrag eines installierten Programms.</translation>
    </message>
    <message>
        <source>Unable to open URL. The browser &quot;%1&quot; could not be started: %2.</source>
        <translation>Die Adresse lässt sich nicht öffnen. Der Browser „%1“ konnte nicht gestartet werden: %2.</translation>
    </message>
    <message>
        <source>Unable to open URL. The program &quot;%1&quot; could not be started: %2.</source>
        <translation>Die Adresse lässt sich nicht öffnen. Das Programm „%1“ konnte nicht gestartet werden: %2.</translation>
    </message>
    <message>
        <source>Unable to open URL. The search address is longer than the system allows.</source>
        <translation>Die Adresse lässt sich nicht öffnen. Die Suchadresse ist länger, als das System erlaubt.</translation>
    </message>
    <message>
        <source>Unable to open URL. The desktop&apos;s list of programs cannot be read: reading &quot;%1&quot; does not end. A link in it may lead back into it.</source>
        <translation>Die Adresse lässt sich nicht öffnen. Die Programmliste des Desktops lässt sich nicht lesen: Das Lesen von „%1“ endet nicht. Vielleicht führt eine Verknüpfung darin auf den Ordner selbst zurück.</translation>
    </message>
    <message>
        <source>The keyword &quot;%1&quot; is left out: &quot;%2&quot; is not the name of a search site.</source>
        <translation>Das Stichwort „%1“ bleibt unberücksichtigt: „%2“ ist nicht der Name einer Suchseite.</translation>
    </message>
</context>
<context>
    <name>Howto</name>
    <message>
        <source>1. Enter Lego set number, set name, phrase, or keyword into the search box.</source>
        <translation>1. Geben Sie eine Lego-Setnummer, einen Setnamen, eine Wortgruppe oder ein Stichwort in das Suchfeld ein.</translation>
    </message>
    <message>
        <source>2. Click which websites you would like to include in your search.</source>
        <translation>2. Klicken Sie die Websites an, die in die Suche einbezogen werden sollen.</translation>
    </message>
    <message>
        <source>3. Hit &apos;Enter&apos; or click the &apos;Search&apos; button.</source>
        <translation>3. Drücken Sie die Eingabetaste oder klicken Sie auf „Suchen“.</translation>
    </message>
    <message>
        <source>4. A browser window will open for each website you chose and display results.</source>
        <translation>4. Für jede gewählte Website öffnet sich ein Browserfenster mit den Ergebnissen.</translation>
    </message>
    <message>
        <source>To save your search settings, use &quot;Save Current Settings&quot; in the File Menu.</source>
        <translation>Um Ihre Sucheinstellungen zu speichern, wählen Sie „Aktuelle Einstellungen speichern“ im Menü „Datei“.</translation>
    </message>
    <message>
        <source>To load default settings, use &quot;Load Default Settings&quot; in the File Menu.</source>
        <translation>Um die Standardeinstellungen zu laden, wählen Sie „Standardeinstellungen laden“ im Menü „Datei“.</translation>
    </message>
    <message>
        <source>Tilmora - Howto</source>
        <translation>Tilmora - Anleitung</translation>
    </message>
</context>
<context>
    <name>PopupProcess</name>
    <message>
        <source>Unable to open the quick-search popup: its program %1 could not be started (%2).</source>
        <translation>Das Schnellsuchfenster lässt sich nicht öffnen: Sein Programm %1 konnte nicht gestartet werden (%2).</translation>
    </message>
    <message>
        <source>Unable to open the quick-search popup: its program %1 ended before its window opened.</source>
        <translation>Das Schnellsuchfenster lässt sich nicht öffnen: Sein Programm %1 wurde beendet, bevor sich sein Fenster öffnete.</translation>
    </message>
    <message>
        <source>The quick-search popup is not installed. Install the package tilmora-quicksearch to use it.</source>
        <translation>Das Schnellsuchfenster ist nicht installiert. Installieren Sie das Paket tilmora-quicksearch, um es zu verwenden.</translation>
    </message>
</context>
<context>
    <name>PopupUnavailable</name>
    <message>
        <source>The quick-search popup is not part of this build of Tilmora for Windows. Tick one or more sites to search them in your web browser.</source>
        <translation>Das Schnellsuche-Popup ist nicht Teil dieser Ausgabe von Tilmora für Windows. Kreuzen Sie eine oder mehrere Seiten an, um sie in Ihrem Webbrowser zu durchsuchen.</translation>
    </message>
    <message>
        <source>The quick-search popup is not part of this build of Tilmora for Windows.</source>
        <translation>Das Schnellsuche-Popup ist nicht Teil dieser Ausgabe von Tilmora für Windows.</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>The settings could not be saved to %1: the folder %2 cannot be written to.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: In den Ordner %2 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2 is a file, not a folder.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2 ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: it is a folder, not a file.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: it is not an ordinary file.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file cannot be read.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file is read-only.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file cannot be written to.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: In die Datei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file is larger than 1 MiB.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: Die Datei ist größer als 1 MiB.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the settings would make it larger than 1 MiB.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: Die Datei würde größer als 1 MiB.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the disk is full.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: another Tilmora is saving its settings.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: Ein anderes Tilmora speichert gerade seine Einstellungen.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2 is in the way.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2 ist im Weg.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2 is a link made by another user, which Tilmora does not follow.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2 ist eine Verknüpfung, die ein anderer Benutzer angelegt hat, und Tilmora folgt ihr nicht.</translation>
    </message>
</context>
<context>
    <name>SiteProblem</name>
    <message>
        <source>The name is empty.</source>
        <translation>Der Name ist leer.</translation>
    </message>
    <message>
        <source>The name may not hold =, [ or ].</source>
        <translation>Der Name darf weder =, [ noch ] enthalten.</translation>
    </message>
    <message>
        <source>The name may not start with ;.</source>
        <translation>Der Name darf nicht mit ; beginnen.</translation>
    </message>
    <message>
        <source>Another site has this name.</source>
        <translation>Eine andere Seite hat diesen Namen.</translation>
    </message>
    <message>
        <source>This name belongs to another setting.</source>
        <translation>Dieser Name gehört zu einer anderen Einstellung.</translation>
    </message>
    <message>
        <source>The address is empty.</source>
        <translation>Die Adresse ist leer.</translation>
    </message>
    <message>
        <source>The address must start with http:// or https://.</source>
        <translation>Die Adresse muss mit http:// oder https:// beginnen.</translation>
    </message>
    <message>
        <source>The address names no host.</source>
        <translation>Die Adresse nennt keinen Host.</translation>
    </message>
    <message>
        <source>The address may hold %s only once.</source>
        <translation>Die Adresse darf %s nur einmal enthalten.</translation>
    </message>
    <message>
        <source>The name or the address holds a control character.</source>
        <translation>Der Name oder die Adresse enthält ein Steuerzeichen.</translation>
    </message>
    <message>
        <source>These lines of the site list in %1 were left out:</source>
        <translation>Diese Zeilen der Seitenliste in %1 wurden ausgelassen:</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Tilmora</source>
        <translation>Über Tilmora</translation>
    </message>
    <message>
        <source>© 2026 Tilmora developers</source>
        <translation>© 2026 Die Tilmora-Entwickler</translation>
    </message>
    <message>
        <source>Tilmora icon</source>
        <translation>Tilmora-Symbol</translation>
    </message>
    <message>
        <source>Tilmora - Easter Egg</source>
        <translation>Tilmora - Osterei</translation>
    </message>
    <message>
        <source>There are no Easter Eggs in this program!!!</source>
        <translation>In diesem Programm gibt es keine Ostereier!!!</translation>
    </message>
    <message>
        <source>Tilmora version %1</source>
        <translation>Tilmora Version %1</translation>
    </message>
</context>
<context>
    <name>frmPopup</name>
    <message>
        <source>Tilmora - Lugnet Set Popup</source>
        <translation>Tilmora - Lugnet-Set-Schnellsuche</translation>
    </message>
    <message>
        <source>Lugnet set quick search</source>
        <translation>Lugnet-Set-Schnellsuche</translation>
    </message>
</context>
<context>
    <name>frmSites</name>
    <message>
        <source>Sites</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>One site a row: its name, and its address with %s where the search query goes. The sites are searched in this order.</source>
        <translation>Eine Seite pro Zeile: ihr Name und ihre Adresse, mit %s an der Stelle der Suchanfrage. Die Seiten werden in dieser Reihenfolge durchsucht.</translation>
    </message>
    <message>
        <source>&amp;Add a site</source>
        <translation>Seite &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Restore the built-in sites</source>
        <translation>&amp;Eingebaute Seiten wiederherstellen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Name of site %1</source>
        <translation>Name der Seite %1</translation>
    </message>
    <message>
        <source>Address of site %1</source>
        <translation>Adresse der Seite %1</translation>
    </message>
    <message>
        <source>Move site %1 up</source>
        <translation>Seite %1 nach oben</translation>
    </message>
    <message>
        <source>Move site %1 down</source>
        <translation>Seite %1 nach unten</translation>
    </message>
    <message>
        <source>Remove site %1</source>
        <translation>Seite %1 entfernen</translation>
    </message>
    <message>
        <source>Its keywords, separated by blanks or commas, typed before a query search this site alone; a word on several rows searches those sites.</source>
        <translation>Ihre Stichwörter, durch Leerzeichen oder Kommas getrennt, vor eine Suchanfrage getippt, durchsuchen nur diese Seite; ein Wort in mehreren Zeilen durchsucht diese Seiten.</translation>
    </message>
    <message>
        <source>Keywords of site %1</source>
        <translation>Stichwörter der Seite %1</translation>
    </message>
    <message>
        <source>A keyword may not hold =, [ or ], nor start with ;, and commas alone are no keyword.</source>
        <translation>Ein Stichwort darf weder =, [ oder ] enthalten noch mit ; beginnen, und Kommas allein sind kein Stichwort.</translation>
    </message>
</context>
<context>
    <name>frmTilmora</name>
    <message>
        <source>Search Site(s)</source>
        <translation>Suchseite(n)</translation>
    </message>
    <message>
        <source>Enter search query here:</source>
        <translation>Suchbegriff hier eingeben:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Minimize while searching</source>
        <translation>Beim Suchen &amp;minimieren</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Load &amp;Default Settings</source>
        <translation>&amp;Standardeinstellungen laden</translation>
    </message>
    <message>
        <source>Load &amp;Custom Settings</source>
        <translation>&amp;Eigene Einstellungen laden</translation>
    </message>
    <message>
        <source>&amp;Save Current Settings</source>
        <translation>Aktuelle Einstellungen s&amp;peichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Ch&amp;eck all Search Sites</source>
        <translation>&amp;Alle Suchseiten auswählen</translation>
    </message>
    <message>
        <source>&amp;Uncheck all Search Sites</source>
        <translation>Alle Suchseiten ab&amp;wählen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Howto...</source>
        <translation>&amp;Anleitung...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Do you want to save your current settings?</source>
        <translation>Möchten Sie Ihre aktuellen Einstellungen speichern?</translation>
    </message>
    <message>
        <source>&amp;Sites...</source>
        <translation>&amp;Seiten...</translation>
    </message>
</context>
<context>
    <name>frmwarning</name>
    <message>
        <source>Tilmora - Alert!</source>
        <translation>Tilmora - Achtung!</translation>
    </message>
    <message>
        <source>A browser window will open for EACH search site you checked.</source>
        <translation>Für JEDE ausgewählte Suchseite öffnet sich ein Browserfenster.</translation>
    </message>
    <message>
        <source>Are you sure you want to continue?</source>
        <translation>Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>In the future, do not show this warning</source>
        <translation>Diese Warnung künftig nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
</TS>
