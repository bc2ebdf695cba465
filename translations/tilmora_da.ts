<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>CommandLine</name>
    <message>
        <source>tilmora: unexpected argument &apos;%1&apos;</source>
        <translation>tilmora: uventet argument “%1”</translation>
    </message>
    <message>
        <source>tilmora: unrecognized option &apos;%1&apos;</source>
        <translation>tilmora: ukendt tilvalg “%1”</translation>
    </message>
    <message>
        <source>tilmora: option &apos;%1&apos; requires an argument</source>
        <translation>tilmora: tilvalget »%1« kræver et argument</translation>
    </message>
    <message>
        <source>tilmora: option &apos;--site&apos; needs &apos;--search&apos;</source>
        <translation>tilmora: tilvalget »--site« kræver »--search«</translation>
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
        <translation>Brug: tilmora [TILVALG]
Søg på klodssamleres websteder efter sætnummer, navn eller nøgleord: skriv det,
markér stederne og tryk på Enter, så åbner Tilmora standardwebbrowseren én gang
for hvert markeret sted.

  --search SØGNING  søg på de afkrydsede websteder efter SØGNING i
                    standardwebbrowseren, uden vinduet; et kørende Tilmora gør
                    det med sine afkrydsninger
  --site NAVN       søg på dette websted i stedet for de afkrydsede; NAVN er et
                    websteds indstillingsnøgle eller etiket, uanset store og små
                    bogstaver; kan gentages
  --help            vis denne hjælp og afslut
  --version         vis versionen og afslut

En søgning, hvis første ord er et nøgleord fra indstillingerne, søger på det
nøgleords websteder. --search slutter med status 0, når hvert websted er givet
videre til browseren, 1 ved en fejl og 2 ved forkert brug. En anden start viser
vinduet fra det kørende Tilmora. Alt andet vælges i vinduet; man tilmora viser
tastaturgenvejene (på engelsk).
</translation>
    </message>
    <message>
        <source>tilmora: write error: %1</source>
        <translation>tilmora: skrivefejl: %1</translation>
    </message>
    <message>
        <source>tilmora: no search site is named &apos;%1&apos;</source>
        <translation>tilmora: intet søgewebsted hedder »%1«</translation>
    </message>
</context>
<context>
    <name>DesktopBus</name>
    <message>
        <source>tilmora: the running Tilmora does not answer; starting on its own</source>
        <translation>tilmora: det kørende Tilmora svarer ikke; starter for sig selv</translation>
    </message>
    <message>
        <source>tilmora: the running Tilmora is searching already; try again when it is done</source>
        <translation>tilmora: det kørende Tilmora søger allerede; prøv igen, når det er færdigt</translation>
    </message>
</context>
<context>
    <name>DesktopSearch</name>
    <message>
        <source>Search %1 for ‘%2’</source>
        <translation>Søg på %1 efter »%2«</translation>
    </message>
    <message>
        <source>Search the ticked sites for ‘%1’</source>
        <translation>Søg på de afkrydsede websteder efter »%1«</translation>
    </message>
    <message>
        <source>No search site is ticked.</source>
        <translation>Intet søgewebsted er afkrydset.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>tilmora: the windows could not be opened (Qt&apos;s Windows platform did not start). Reinstall Tilmora.</source>
        <translation>tilmora: vinduerne kunne ikke åbnes (Qts Windows-platform startede ikke). Geninstallér Tilmora.</translation>
    </message>
    <message>
        <source>%1 not set</source>
        <translation>%1 er ikke sat</translation>
    </message>
    <message>
        <source>tilmora: no graphical display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set). Start Tilmora from your desktop, or over ssh with X forwarding (ssh -X).</source>
        <translation>tilmora: ingen grafisk skærm at åbne vinduet på (hverken DISPLAY eller WAYLAND_DISPLAY er sat). Start Tilmora fra dit skrivebord eller over ssh med X-videresendelse (ssh -X).</translation>
    </message>
    <message>
        <source>tilmora: no graphical display to open the window on (no display platform could start with %1, %2, %3). Start Tilmora from your desktop, or over ssh with X forwarding (ssh -X).</source>
        <translation>tilmora: ingen grafisk skærm at åbne vinduet på (ingen skærmplatform kunne starte med %1, %2, %3). Start Tilmora fra dit skrivebord eller over ssh med X-videresendelse (ssh -X).</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Please enter a search query in the search field.</source>
        <translation>Skriv en søgning i søgefeltet.</translation>
    </message>
    <message>
        <source>The search query contains a character that cannot be passed to the browser.</source>
        <translation>Søgningen indeholder et tegn, som ikke kan gives videre til browseren.</translation>
    </message>
    <message>
        <source>Please select at least one search site.</source>
        <translation>Vælg mindst ét søgested.</translation>
    </message>
    <message>
        <source>Unable to open URL. Install browser first!</source>
        <translation>Adressen kan ikke åbnes. Installér først en browser!</translation>
    </message>
    <message>
        <source>Unable to open URL. The browser &quot;%1&quot; could not be started: it is not the desktop entry of an installed program.</source>
        <translation>Adressen kan ikke åbnes. Browseren “%1” kunne ikke startes: den er ikke skrivebordsfilen for et installeret program.</translation>
    </message>
    <message>
        <source>Unable to open URL. The browser &quot;%1&quot; could not be started: %2.</source>
        <translation>Adressen kan ikke åbnes. Browseren “%1” kunne ikke startes: %2.</translation>
    </message>
    <message>
        <source>Unable to open URL. The program &quot;%1&quot; could not be started: %2.</source>
        <translation>Adressen kan ikke åbnes. Programmet “%1” kunne ikke startes: %2.</translation>
    </message>
    <message>
        <source>Unable to open URL. The search address is longer than the system allows.</source>
        <translation>Adressen kan ikke åbnes. Søgeadressen er længere, end systemet tillader.</translation>
    </message>
    <message>
        <source>Unable to open URL. The desktop&apos;s list of programs cannot be read: reading &quot;%1&quot; does not end. A link in it may lead back into it.</source>
        <translation>Adressen kan ikke åbnes. Skrivebordets liste over programmer kan ikke læses: læsningen af “%1” slutter ikke. Måske fører et link i mappen tilbage til den.</translation>
    </message>
    <message>
        <source>The keyword &quot;%1&quot; is left out: &quot;%2&quot; is not the name of a search site.</source>
        <translation>Nøgleordet »%1« udelades: »%2« er ikke navnet på et søgewebsted.</translation>
    </message>
</context>
<context>
    <name>Howto</name>
    <message>
        <source>1. Enter Lego set number, set name, phrase, or keyword into the search box.</source>
        <translation>1. Skriv et Lego-sætnummer, et sætnavn, en frase eller et nøgleord i søgefeltet.</translation>
    </message>
    <message>
        <source>2. Click which websites you would like to include in your search.</source>
        <translation>2. Markér de websteder, du vil have med i søgningen.</translation>
    </message>
    <message>
        <source>3. Hit &apos;Enter&apos; or click the &apos;Search&apos; button.</source>
        <translation>3. Tryk på Enter, eller klik på knappen “Søg”.</translation>
    </message>
    <message>
        <source>4. A browser window will open for each website you chose and display results.</source>
        <translation>4. Der åbnes et browservindue med resultaterne for hvert valgt websted.</translation>
    </message>
    <message>
        <source>To save your search settings, use &quot;Save Current Settings&quot; in the File Menu.</source>
        <translation>Brug “Gem aktuelle indstillinger” i menuen Filer for at gemme dine søgeindstillinger.</translation>
    </message>
    <message>
        <source>To load default settings, use &quot;Load Default Settings&quot; in the File Menu.</source>
        <translation>Brug “Indlæs standardindstillinger” i menuen Filer for at indlæse standardindstillingerne.</translation>
    </message>
    <message>
        <source>Tilmora - Howto</source>
        <translation>Tilmora - Vejledning</translation>
    </message>
</context>
<context>
    <name>PopupProcess</name>
    <message>
        <source>Unable to open the quick-search popup: its program %1 could not be started (%2).</source>
        <translation>Hurtigsøgningsvinduet kan ikke åbnes: dets program %1 kunne ikke startes (%2).</translation>
    </message>
    <message>
        <source>Unable to open the quick-search popup: its program %1 ended before its window opened.</source>
        <translation>Hurtigsøgningsvinduet kan ikke åbnes: dets program %1 sluttede, før vinduet blev åbnet.</translation>
    </message>
    <message>
        <source>The quick-search popup is not installed. Install the package tilmora-quicksearch to use it.</source>
        <translation>Hurtigsøgningsvinduet er ikke installeret. Installér pakken tilmora-quicksearch for at bruge det.</translation>
    </message>
</context>
<context>
    <name>PopupUnavailable</name>
    <message>
        <source>The quick-search popup is not part of this build of Tilmora for Windows. Tick one or more sites to search them in your web browser.</source>
        <translation>Hurtigsøgningens pop op-vindue er ikke en del af denne udgave af Tilmora til Windows. Markér et eller flere websteder for at søge på dem i din webbrowser.</translation>
    </message>
    <message>
        <source>The quick-search popup is not part of this build of Tilmora for Windows.</source>
        <translation>Hurtigsøgningens pop op-vindue er ikke en del af denne udgave af Tilmora til Windows.</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>The settings could not be saved to %1: the folder %2 cannot be written to.</source>
        <translation>Indstillingerne kunne ikke gemmes i %1: der kan ikke skrives i mappen %2.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2 is a file, not a folder.</source>
        <translation>Indstillingerne kunne ikke gemmes i %1: %2 er en fil, ikke en mappe.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: it is a folder, not a file.</source>
        <translation>Indstillingerne kunne ikke gemmes i %1: det er en mappe, ikke en fil.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: it is not an ordinary file.</source>
        <translation>Indstillingerne kunne ikke gemmes i %1: det er ikke en almindelig fil.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file cannot be read.</source>
        <translation>Indstillingerne kunne ikke gemmes i %1: filen kan ikke læses.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file is read-only.</source>
        <translation>Indstillingerne kunne ikke gemmes i %1: filen er skrivebeskyttet.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file cannot be written to.</source>
        <translation>Indstillingerne kunne ikke gemmes i %1: der kan ikke skrives i filen.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file is larger than 1 MiB.</source>
        <translation>Indstillingerne kunne ikke gemmes i %1: filen er større end 1 MiB.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the settings would make it larger than 1 MiB.</source>
        <translation>Indstillingerne kunne ikke gemmes i %1: filen ville blive større end 1 MiB.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the disk is full.</source>
        <translation>Indstillingerne kunne ikke gemmes i %1: disken er fuld.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: another Tilmora is saving its settings.</source>
        <translation>Indstillingerne kunne ikke gemmes i %1: en anden Tilmora er ved at gemme sine indstillinger.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2 is in the way.</source>
        <translation>Indstillingerne kunne ikke gemmes i %1: %2 er i vejen.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Indstillingerne kunne ikke gemmes i %1: %2.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2 is a link made by another user, which Tilmora does not follow.</source>
        <translation>Indstillingerne kunne ikke gemmes i %1: %2 er et link, som en anden bruger har oprettet, og som Tilmora ikke følger.</translation>
    </message>
</context>
<context>
    <name>SiteProblem</name>
    <message>
        <source>The name is empty.</source>
        <translation>Navnet er tomt.</translation>
    </message>
    <message>
        <source>The name may not hold =, [ or ].</source>
        <translation>Navnet må ikke indeholde =, [ eller ].</translation>
    </message>
    <message>
        <source>The name may not start with ;.</source>
        <translation>Navnet må ikke begynde med ;.</translation>
    </message>
    <message>
        <source>Another site has this name.</source>
        <translation>Et andet søgested har dette navn.</translation>
    </message>
    <message>
        <source>This name belongs to another setting.</source>
        <translation>Dette navn tilhører en anden indstilling.</translation>
    </message>
    <message>
        <source>The address is empty.</source>
        <translation>Adressen er tom.</translation>
    </message>
    <message>
        <source>The address must start with http:// or https://.</source>
        <translation>Adressen skal begynde med http:// eller https://.</translation>
    </message>
    <message>
        <source>The address names no host.</source>
        <translation>Adressen angiver ingen vært.</translation>
    </message>
    <message>
        <source>The address may hold %s only once.</source>
        <translation>Adressen må kun indeholde %s én gang.</translation>
    </message>
    <message>
        <source>The name or the address holds a control character.</source>
        <translation>Navnet eller adressen indeholder et kontroltegn.</translation>
    </message>
    <message>
        <source>These lines of the site list in %1 were left out:</source>
        <translation>Disse linjer i listen over søgesteder i %1 blev udeladt:</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Tilmora</source>
        <translation>Om Tilmora</translation>
    </message>
    <message>
        <source>© 2026 Tilmora developers</source>
        <translation>© 2026 Tilmora-udviklerne</translation>
    </message>
    <message>
        <source>Tilmora icon</source>
        <translation>Tilmora-ikon</translation>
    </message>
    <message>
        <source>Tilmora - Easter Egg</source>
        <translation>Tilmora - Påskeæg</translation>
    </message>
    <message>
        <source>There are no Easter Eggs in this program!!!</source>
        <translation>Der er ingen påskeæg i dette program!!!</translation>
    </message>
    <message>
        <source>Tilmora version %1</source>
        <translation>Tilmora version %1</translation>
    </message>
</context>
<context>
    <name>frmPopup</name>
    <message>
        <source>Tilmora - Lugnet Set Popup</source>
        <translation>Tilmora - Hurtigsøgning efter Lugnet-sæt</translation>
    </message>
    <message>
        <source>Lugnet set quick search</source>
        <translation>Hurtigsøgning efter Lugnet-sæt</translation>
    </message>
</context>
<context>
    <name>frmSites</name>
    <message>
        <source>Sites</source>
        <translation>Søgesteder</translation>
    </message>
    <message>
        <source>One site a row: its name, and its address with %s where the search query goes. The sites are searched in this order.</source>
        <translation>Ét søgested pr. række: dets navn og dets adresse med %s, hvor søgningen skal stå. Søgestederne søges i denne rækkefølge.</translation>
    </message>
    <message>
        <source>&amp;Add a site</source>
        <translation>&amp;Tilføj et søgested</translation>
    </message>
    <message>
        <source>&amp;Restore the built-in sites</source>
        <translation>&amp;Gendan de indbyggede søgesteder</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Op</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Name of site %1</source>
        <translation>Navn på søgested %1</translation>
    </message>
    <message>
        <source>Address of site %1</source>
        <translation>Adresse på søgested %1</translation>
    </message>
    <message>
        <source>Move site %1 up</source>
        <translation>Flyt søgested %1 op</translation>
    </message>
    <message>
        <source>Move site %1 down</source>
        <translation>Flyt søgested %1 ned</translation>
    </message>
    <message>
        <source>Remove site %1</source>
        <translation>Fjern søgested %1</translation>
    </message>
    <message>
        <source>Its keywords, separated by blanks or commas, typed before a query search this site alone; a word on several rows searches those sites.</source>
        <translation>Dets nøgleord, adskilt af mellemrum eller kommaer, skrevet foran en søgning, søger kun på dette søgested; et ord i flere rækker søger på de søgesteder.</translation>
    </message>
    <message>
        <source>Keywords of site %1</source>
        <translation>Nøgleord for søgested %1</translation>
    </message>
    <message>
        <source>A keyword may not hold =, [ or ], nor start with ;, and commas alone are no keyword.</source>
        <translation>Et nøgleord må ikke indeholde =, [ eller ] eller begynde med ;, og kommaer alene er ikke et nøgleord.</translation>
    </message>
</context>
<context>
    <name>frmTilmora</name>
    <message>
        <source>Search Site(s)</source>
        <translation>Søgested(er)</translation>
    </message>
    <message>
        <source>Enter search query here:</source>
        <translation>Skriv din søgning her:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Søg</translation>
    </message>
    <message>
        <source>&amp;Minimize while searching</source>
        <translation>&amp;Minimér under søgning</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>Load &amp;Default Settings</source>
        <translation>Indlæs &amp;standardindstillinger</translation>
    </message>
    <message>
        <source>Load &amp;Custom Settings</source>
        <translation>Indlæs &amp;egne indstillinger</translation>
    </message>
    <message>
        <source>&amp;Save Current Settings</source>
        <translation>&amp;Gem aktuelle indstillinger</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>R&amp;ediger</translation>
    </message>
    <message>
        <source>Ch&amp;eck all Search Sites</source>
        <translation>Markér &amp;alle søgesteder</translation>
    </message>
    <message>
        <source>&amp;Uncheck all Search Sites</source>
        <translation>&amp;Fjern markering af alle søgesteder</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>&amp;Howto...</source>
        <translation>&amp;Vejledning...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Om...</translation>
    </message>
    <message>
        <source>Do you want to save your current settings?</source>
        <translation>Vil du gemme dine aktuelle indstillinger?</translation>
    </message>
    <message>
        <source>&amp;Sites...</source>
        <translation>&amp;Søgesteder...</translation>
    </message>
</context>
<context>
    <name>frmwarning</name>
    <message>
        <source>Tilmora - Alert!</source>
        <translation>Tilmora - Advarsel!</translation>
    </message>
    <message>
        <source>A browser window will open for EACH search site you checked.</source>
        <translation>Der åbnes et browservindue for HVERT søgested, du har markeret.</translation>
    </message>
    <message>
        <source>Are you sure you want to continue?</source>
        <translation>Er du sikker på, at du vil fortsætte?</translation>
    </message>
    <message>
        <source>In the future, do not show this warning</source>
        <translation>Vis ikke denne advarsel fremover</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
</TS>
