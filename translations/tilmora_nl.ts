<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CommandLine</name>
    <message>
        <source>tilmora: unexpected argument &apos;%1&apos;</source>
        <translation>tilmora: onverwacht argument ‘%1’</translation>
    </message>
    <message>
        <source>tilmora: unrecognized option &apos;%1&apos;</source>
        <translation>tilmora: onbekende optie ‘%1’</translation>
    </message>
    <message>
        <source>tilmora: option &apos;%1&apos; requires an argument</source>
        <translation>tilmora: optie ‘%1’ vereist een argument</translation>
    </message>
    <message>
        <source>tilmora: option &apos;--site&apos; needs &apos;--search&apos;</source>
        <translation>tilmora: optie ‘--site’ vereist ‘--search’</translation>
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
        <translation>Gebruik: tilmora [OPTIE]
Doorzoekt sites voor bouwsteenverzamelaars op setnummer, naam of trefwoord: voer
het in, vink de sites aan en druk op Enter, en Tilmora opent de standaardwebbrowser
één keer voor elke aangevinkte site.

  --search ZOEKTERM  de aangevinkte sites in de standaardwebbrowser doorzoeken op
                     ZOEKTERM, zonder venster; een draaiende Tilmora doet het met
                     zijn vinkjes
  --site NAAM        deze site doorzoeken in plaats van de aangevinkte; NAAM is de
                     instellingssleutel of het opschrift van een site, hoofdletters
                     maken niet uit; mag herhaald worden
  --help             deze hulp tonen en afsluiten
  --version          de versie tonen en afsluiten

Een zoekopdracht waarvan het eerste woord een trefwoord uit de instellingen is,
doorzoekt de sites van dat trefwoord. --search eindigt met status 0 als elke site
aan de browser is doorgegeven, 1 bij een fout en 2 bij verkeerd gebruik. Een
tweede start toont het venster van de draaiende Tilmora. Al het andere kiest u in
het venster; man tilmora noemt de sneltoetsen (in het Engels).
</translation>
    </message>
    <message>
        <source>tilmora: write error: %1</source>
        <translation>tilmora: schrijffout: %1</translation>
    </message>
    <message>
        <source>tilmora: no search site is named &apos;%1&apos;</source>
        <translation>tilmora: geen zoeksite heet ‘%1’</translation>
    </message>
</context>
<context>
    <name>DesktopBus</name>
    <message>
        <source>tilmora: the running Tilmora does not answer; starting on its own</source>
        <translation>tilmora: de draaiende Tilmora antwoordt niet; er start een eigen exemplaar</translation>
    </message>
    <message>
        <source>tilmora: the running Tilmora is searching already; try again when it is done</source>
        <translation>tilmora: de draaiende Tilmora zoekt al; probeer het opnieuw als hij klaar is</translation>
    </message>
</context>
<context>
    <name>DesktopSearch</name>
    <message>
        <source>Search %1 for ‘%2’</source>
        <translation>%1 doorzoeken op ‘%2’</translation>
    </message>
    <message>
        <source>Search the ticked sites for ‘%1’</source>
        <translation>De aangevinkte sites doorzoeken op ‘%1’</translation>
    </message>
    <message>
        <source>No search site is ticked.</source>
        <translation>Er is geen zoeksite aangevinkt.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>tilmora: the windows could not be opened (Qt&apos;s Windows platform did not start). Reinstall Tilmora.</source>
        <translation>tilmora: de vensters konden niet worden geopend (het Windows-platform van Qt startte niet). Installeer Tilmora opnieuw.</translation>
    </message>
    <message>
        <source>%1 not set</source>
        <translation>%1 niet ingesteld</translation>
    </message>
    <message>
        <source>tilmora: no graphical display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set). Start Tilmora from your desktop, or over ssh with X forwarding (ssh -X).</source>
        <translation>tilmora: geen grafisch scherm om het venster op te openen (DISPLAY en WAYLAND_DISPLAY zijn geen van beide ingesteld). Start Tilmora vanaf uw bureaublad, of via ssh met X-doorsturing (ssh -X).</translation>
    </message>
    <message>
        <source>tilmora: no graphical display to open the window on (no display platform could start with %1, %2, %3). Start Tilmora from your desktop, or over ssh with X forwarding (ssh -X).</source>
        <translation>tilmora: geen grafisch scherm om het venster op te openen (geen schermplatform kon starten met %1, %2, %3). Start Tilmora vanaf uw bureaublad, of via ssh met X-doorsturing (ssh -X).</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Please enter a search query in the search field.</source>
        <translation>Voer een zoekopdracht in het zoekveld in.</translation>
    </message>
    <message>
        <source>The search query contains a character that cannot be passed to the browser.</source>
        <translation>De zoekopdracht bevat een teken dat niet aan de browser kan worden doorgegeven.</translation>
    </message>
    <message>
        <source>Please select at least one search site.</source>
        <translation>Selecteer ten minste één zoeksite.</translation>
    </message>
    <message>
        <source>Unable to open URL. Install browser first!</source>
        <translation>Kan het adres niet openen. Installeer eerst een browser!</translation>
    </message>
    <message>
        <source>Unable to open URL. The browser &quot;%1&quot; could not be started: it is not the desktop entry of an installed program.</source>
        <translation>Kan het adres niet openen. De browser ‘%1’ kon niet worden gestart: het is niet het bureaubladbestand van een geïnstalleerd programma.</translation>
    </message>
    <message>
        <source>Unable to open URL. The browser &quot;%1&quot; could not be started: %2.</source>
        <translation>Kan het adres niet openen. De browser ‘%1’ kon niet worden gestart: %2.</translation>
    </message>
    <message>
        <source>Unable to open URL. The program &quot;%1&quot; could not be started: %2.</source>
        <translation>Kan het adres niet openen. Het programma ‘%1’ kon niet worden gestart: %2.</translation>
    </message>
    <message>
        <source>Unable to open URL. The search address is longer than the system allows.</source>
        <translation>Kan het adres niet openen. Het zoekadres is langer dan het systeem toestaat.</translation>
    </message>
    <message>
        <source>Unable to open URL. The desktop&apos;s list of programs cannot be read: reading &quot;%1&quot; does not end. A link in it may lead back into it.</source>
        <translation>Kan het adres niet openen. De lijst met programma’s van het bureaublad kan niet worden gelezen: het lezen van ‘%1’ houdt niet op. Misschien leidt een koppeling erin terug naar de map zelf.</translation>
    </message>
    <message>
        <source>The keyword &quot;%1&quot; is left out: &quot;%2&quot; is not the name of a search site.</source>
        <translation>Het trefwoord ‘%1’ wordt weggelaten: ‘%2’ is niet de naam van een zoeksite.</translation>
    </message>
</context>
<context>
    <name>Howto</name>
    <message>
        <source>1. Enter Lego set number, set name, phrase, or keyword into the search box.</source>
        <translation>1. Voer een Lego-setnummer, setnaam, zinsdeel of trefwoord in het zoekveld in.</translation>
    </message>
    <message>
        <source>2. Click which websites you would like to include in your search.</source>
        <translation>2. Klik de websites aan die u in uw zoekopdracht wilt opnemen.</translation>
    </message>
    <message>
        <source>3. Hit &apos;Enter&apos; or click the &apos;Search&apos; button.</source>
        <translation>3. Druk op Enter of klik op de knop ‘Zoeken’.</translation>
    </message>
    <message>
        <source>4. A browser window will open for each website you chose and display results.</source>
        <translation>4. Voor elke gekozen website opent een browservenster met de resultaten.</translation>
    </message>
    <message>
        <source>To save your search settings, use &quot;Save Current Settings&quot; in the File Menu.</source>
        <translation>Gebruik ‘Huidige instellingen opslaan’ in het menu Bestand om uw zoekinstellingen op te slaan.</translation>
    </message>
    <message>
        <source>To load default settings, use &quot;Load Default Settings&quot; in the File Menu.</source>
        <translation>Gebruik ‘Standaardinstellingen laden’ in het menu Bestand om de standaardinstellingen te laden.</translation>
    </message>
    <message>
        <source>Tilmora - Howto</source>
        <translation>Tilmora - Handleiding</translation>
    </message>
</context>
<context>
    <name>PopupProcess</name>
    <message>
        <source>Unable to open the quick-search popup: its program %1 could not be started (%2).</source>
        <translation>Kan het snelzoekvenster niet openen: het programma %1 kon niet worden gestart (%2).</translation>
    </message>
    <message>
        <source>Unable to open the quick-search popup: its program %1 ended before its window opened.</source>
        <translation>Kan het snelzoekvenster niet openen: het programma %1 stopte voordat het venster openging.</translation>
    </message>
    <message>
        <source>The quick-search popup is not installed. Install the package tilmora-quicksearch to use it.</source>
        <translation>Het snelzoekvenster is niet geïnstalleerd. Installeer het pakket tilmora-quicksearch om het te gebruiken.</translation>
    </message>
</context>
<context>
    <name>PopupUnavailable</name>
    <message>
        <source>The quick-search popup is not part of this build of Tilmora for Windows. Tick one or more sites to search them in your web browser.</source>
        <translation>Het snelzoekvenster maakt geen deel uit van deze versie van Tilmora voor Windows. Vink een of meer sites aan om ze in uw webbrowser te doorzoeken.</translation>
    </message>
    <message>
        <source>The quick-search popup is not part of this build of Tilmora for Windows.</source>
        <translation>Het snelzoekvenster maakt geen deel uit van deze versie van Tilmora voor Windows.</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>The settings could not be saved to %1: the folder %2 cannot be written to.</source>
        <translation>De instellingen konden niet worden opgeslagen in %1: er kan niet in de map %2 worden geschreven.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2 is a file, not a folder.</source>
        <translation>De instellingen konden niet worden opgeslagen in %1: %2 is een bestand, geen map.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: it is a folder, not a file.</source>
        <translation>De instellingen konden niet worden opgeslagen in %1: het is een map, geen bestand.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: it is not an ordinary file.</source>
        <translation>De instellingen konden niet worden opgeslagen in %1: het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file cannot be read.</source>
        <translation>De instellingen konden niet worden opgeslagen in %1: het bestand kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file is read-only.</source>
        <translation>De instellingen konden niet worden opgeslagen in %1: het bestand is alleen-lezen.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file cannot be written to.</source>
        <translation>De instellingen konden niet worden opgeslagen in %1: er kan niet naar het bestand worden geschreven.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file is larger than 1 MiB.</source>
        <translation>De instellingen konden niet worden opgeslagen in %1: het bestand is groter dan 1 MiB.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the settings would make it larger than 1 MiB.</source>
        <translation>De instellingen konden niet worden opgeslagen in %1: het bestand zou groter worden dan 1 MiB.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the disk is full.</source>
        <translation>De instellingen konden niet worden opgeslagen in %1: de schijf is vol.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: another Tilmora is saving its settings.</source>
        <translation>De instellingen konden niet worden opgeslagen in %1: een andere Tilmora slaat zijn instellingen op.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2 is in the way.</source>
        <translation>De instellingen konden niet worden opgeslagen in %1: %2 staat in de weg.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>De instellingen konden niet worden opgeslagen in %1: %2.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2 is a link made by another user, which Tilmora does not follow.</source>
        <translation>De instellingen konden niet worden opgeslagen in %1: %2 is een koppeling die een andere gebruiker heeft gemaakt, en Tilmora volgt die niet.</translation>
    </message>
</context>
<context>
    <name>SiteProblem</name>
    <message>
        <source>The name is empty.</source>
        <translation>De naam is leeg.</translation>
    </message>
    <message>
        <source>The name may not hold =, [ or ].</source>
        <translation>De naam mag geen =, [ of ] bevatten.</translation>
    </message>
    <message>
        <source>The name may not start with ;.</source>
        <translation>De naam mag niet met ; beginnen.</translation>
    </message>
    <message>
        <source>Another site has this name.</source>
        <translation>Een andere site heeft deze naam.</translation>
    </message>
    <message>
        <source>This name belongs to another setting.</source>
        <translation>Deze naam hoort bij een andere instelling.</translation>
    </message>
    <message>
        <source>The address is empty.</source>
        <translation>Het adres is leeg.</translation>
    </message>
    <message>
        <source>The address must start with http:// or https://.</source>
        <translation>Het adres moet met http:// of https:// beginnen.</translation>
    </message>
    <message>
        <source>The address names no host.</source>
        <translation>Het adres noemt geen host.</translation>
    </message>
    <message>
        <source>The address may hold %s only once.</source>
        <translation>Het adres mag %s maar één keer bevatten.</translation>
    </message>
    <message>
        <source>The name or the address holds a control character.</source>
        <translation>De naam of het adres bevat een stuurteken.</translation>
    </message>
    <message>
        <source>These lines of the site list in %1 were left out:</source>
        <translation>Deze regels van de sitelijst in %1 zijn weggelaten:</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Tilmora</source>
        <translation>Over Tilmora</translation>
    </message>
    <message>
        <source>© 2026 Tilmora developers</source>
        <translation>© 2026 Tilmora-ontwikkelaars</translation>
    </message>
    <message>
        <source>Tilmora icon</source>
        <translation>Tilmora-pictogram</translation>
    </message>
    <message>
        <source>Tilmora - Easter Egg</source>
        <translation>Tilmora - Paasei</translation>
    </message>
    <message>
        <source>There are no Easter Eggs in this program!!!</source>
        <translation>Er zitten geen paaseieren in dit programma!!!</translation>
    </message>
    <message>
        <source>Tilmora version %1</source>
        <translation>Tilmora versie %1</translation>
    </message>
</context>
<context>
    <name>frmPopup</name>
    <message>
        <source>Tilmora - Lugnet Set Popup</source>
        <translation>Tilmora - Lugnet-sets snel zoeken</translation>
    </message>
    <message>
        <source>Lugnet set quick search</source>
        <translation>Lugnet-sets snel zoeken</translation>
    </message>
</context>
<context>
    <name>frmSites</name>
    <message>
        <source>Sites</source>
        <translation>Sites</translation>
    </message>
    <message>
        <source>One site a row: its name, and its address with %s where the search query goes. The sites are searched in this order.</source>
        <translation>Eén site per regel: de naam, en het adres met %s waar de zoekopdracht komt. De sites worden in deze volgorde doorzocht.</translation>
    </message>
    <message>
        <source>&amp;Add a site</source>
        <translation>Site &amp;toevoegen</translation>
    </message>
    <message>
        <source>&amp;Restore the built-in sites</source>
        <translation>Ingebouwde sites &amp;herstellen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Name of site %1</source>
        <translation>Naam van site %1</translation>
    </message>
    <message>
        <source>Address of site %1</source>
        <translation>Adres van site %1</translation>
    </message>
    <message>
        <source>Move site %1 up</source>
        <translation>Site %1 omhoog</translation>
    </message>
    <message>
        <source>Move site %1 down</source>
        <translation>Site %1 omlaag</translation>
    </message>
    <message>
        <source>Remove site %1</source>
        <translation>Site %1 verwijderen</translation>
    </message>
    <message>
        <source>Its keywords, separated by blanks or commas, typed before a query search this site alone; a word on several rows searches those sites.</source>
        <translation>De trefwoorden, gescheiden door spaties of komma’s, vóór een zoekopdracht getypt, doorzoeken alleen deze site; een woord op meerdere regels doorzoekt die sites.</translation>
    </message>
    <message>
        <source>Keywords of site %1</source>
        <translation>Trefwoorden van site %1</translation>
    </message>
    <message>
        <source>A keyword may not hold =, [ or ], nor start with ;, and commas alone are no keyword.</source>
        <translation>Een trefwoord mag geen =, [ of ] bevatten en niet met ; beginnen, en alleen komma’s zijn geen trefwoord.</translation>
    </message>
</context>
<context>
    <name>frmTilmora</name>
    <message>
        <source>Search Site(s)</source>
        <translation>Zoeksite(s)</translation>
    </message>
    <message>
        <source>Enter search query here:</source>
        <translation>Voer hier uw zoekopdracht in:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <source>&amp;Minimize while searching</source>
        <translation>&amp;Minimaliseren tijdens zoeken</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Load &amp;Default Settings</source>
        <translation>&amp;Standaardinstellingen laden</translation>
    </message>
    <message>
        <source>Load &amp;Custom Settings</source>
        <translation>&amp;Eigen instellingen laden</translation>
    </message>
    <message>
        <source>&amp;Save Current Settings</source>
        <translation>Huidige instellingen &amp;opslaan</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>Ch&amp;eck all Search Sites</source>
        <translation>&amp;Alle zoeksites selecteren</translation>
    </message>
    <message>
        <source>&amp;Uncheck all Search Sites</source>
        <translation>Alle zoeksites &amp;deselecteren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Howto...</source>
        <translation>&amp;Handleiding...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Over...</translation>
    </message>
    <message>
        <source>Do you want to save your current settings?</source>
        <translation>Wilt u uw huidige instellingen opslaan?</translation>
    </message>
    <message>
        <source>&amp;Sites...</source>
        <translation>&amp;Sites...</translation>
    </message>
</context>
<context>
    <name>frmwarning</name>
    <message>
        <source>Tilmora - Alert!</source>
        <translation>Tilmora - Waarschuwing!</translation>
    </message>
    <message>
        <source>A browser window will open for EACH search site you checked.</source>
        <translation>Voor ELKE aangevinkte zoeksite wordt een browservenster geopend.</translation>
    </message>
    <message>
        <source>Are you sure you want to continue?</source>
        <translation>Weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>In the future, do not show this warning</source>
        <translation>Deze waarschuwing voortaan niet meer tonen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
</TS>
