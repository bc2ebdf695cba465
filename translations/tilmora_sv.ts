<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>CommandLine</name>
    <message>
        <source>tilmora: unexpected argument &apos;%1&apos;</source>
        <translation>tilmora: oväntat argument ”%1”</translation>
    </message>
    <message>
        <source>tilmora: unrecognized option &apos;%1&apos;</source>
        <translation>tilmora: okänd flagga ”%1”</translation>
    </message>
    <message>
        <source>tilmora: write error: %1</source>
        <translation>tilmora: skrivfel: %1</translation>
    </message>
    <message>
        <source>tilmora: option &apos;%1&apos; requires an argument</source>
        <translation>tilmora: flaggan ”%1” kräver ett argument</translation>
    </message>
    <message>
        <source>tilmora: option &apos;--site&apos; needs &apos;--search&apos;</source>
        <translation>tilmora: flaggan ”--site” kräver ”--search”</translation>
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
        <translation>Användning: tilmora [FLAGGA]
Sök efter ett setnummer, ett namn eller ett nyckelord på webbplatser för
samlare av byggklossar: skriv in det, markera webbplatserna och tryck på Retur,
så öppnar Tilmora standardwebbläsaren en gång för varje markerad webbplats.

  --search SÖKNING  sök efter SÖKNING på de markerade webbplatserna i
                    standardwebbläsaren, utan fönstret; en körande Tilmora gör
                    det med sina markeringar
  --site NAMN       sök på denna webbplats i stället för de markerade; NAMN är
                    webbplatsens inställningsnyckel eller rubrik, i valfritt
                    skiftläge; kan upprepas
  --help            visa denna hjälp och avsluta
  --version         visa versionen och avsluta

En sökning vars första ord är ett nyckelord i inställningarna söker på det
nyckelordets webbplatser. --search avslutas med status 0 när varje webbplats
lämnades till webbläsaren, 1 vid ett fel och 2 vid felaktig användning. En
andra start visar fönstret för den körande Tilmora. Allt annat väljs i
fönstret; man tilmora listar kortkommandona (på engelska).
</translation>
    </message>
    <message>
        <source>tilmora: no search site is named &apos;%1&apos;</source>
        <translation>tilmora: ingen sökwebbplats heter ”%1”</translation>
    </message>
</context>
<context>
    <name>DesktopBus</name>
    <message>
        <source>tilmora: the running Tilmora is searching already; try again when it is done</source>
        <translation>tilmora: den körande Tilmora söker redan; försök igen när den är klar</translation>
    </message>
    <message>
        <source>tilmora: the running Tilmora does not answer; starting on its own</source>
        <translation>tilmora: den körande Tilmora svarar inte; startar på egen hand</translation>
    </message>
</context>
<context>
    <name>DesktopSearch</name>
    <message>
        <source>Search %1 for ‘%2’</source>
        <translation>Sök efter ”%2” på %1</translation>
    </message>
    <message>
        <source>Search the ticked sites for ‘%1’</source>
        <translation>Sök efter ”%1” på de markerade webbplatserna</translation>
    </message>
    <message>
        <source>No search site is ticked.</source>
        <translation>Ingen sökwebbplats är markerad.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>tilmora: the windows could not be opened (Qt&apos;s Windows platform did not start). Reinstall Tilmora.</source>
        <translation>tilmora: fönstren kunde inte öppnas (Qt:s Windows-plattform startade inte). Installera om Tilmora.</translation>
    </message>
    <message>
        <source>%1 not set</source>
        <translation>%1 inte satt</translation>
    </message>
    <message>
        <source>tilmora: no graphical display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set). Start Tilmora from your desktop, or over ssh with X forwarding (ssh -X).</source>
        <translation>tilmora: ingen grafisk skärm att öppna fönstret på (varken DISPLAY eller WAYLAND_DISPLAY är satt). Starta Tilmora från skrivbordet, eller över ssh med X-vidarebefordran (ssh -X).</translation>
    </message>
    <message>
        <source>tilmora: no graphical display to open the window on (no display platform could start with %1, %2, %3). Start Tilmora from your desktop, or over ssh with X forwarding (ssh -X).</source>
        <translation>tilmora: ingen grafisk skärm att öppna fönstret på (ingen skärmplattform kunde starta med %1, %2, %3). Starta Tilmora från skrivbordet, eller över ssh med X-vidarebefordran (ssh -X).</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Please enter a search query in the search field.</source>
        <translation>Ange en sökfråga i sökfältet.</translation>
    </message>
    <message>
        <source>The search query contains a character that cannot be passed to the browser.</source>
        <translation>Sökfrågan innehåller ett tecken som inte kan skickas till webbläsaren.</translation>
    </message>
    <message>
        <source>Please select at least one search site.</source>
        <translation>Markera minst en webbplats att söka på.</translation>
    </message>
    <message>
        <source>Unable to open URL. Install browser first!</source>
        <translation>Det går inte att öppna adressen. Installera en webbläsare först!</translation>
    </message>
    <message>
        <source>Unable to open URL. The browser &quot;%1&quot; could not be started: it is not the desktop entry of an installed program.</source>
        <translation>Det går inte att öppna adressen. Webbläsaren ”%1” kunde inte startas: den är inte skrivbordsfilen för ett installerat program.</translation>
    </message>
    <message>
        <source>Unable to open URL. The browser &quot;%1&quot; could not be started: %2.</source>
        <translation>Det går inte att öppna adressen. Webbläsaren ”%1” kunde inte startas: %2.</translation>
    </message>
    <message>
        <source>Unable to open URL. The program &quot;%1&quot; could not be started: %2.</source>
        <translation>Det går inte att öppna adressen. Programmet ”%1” kunde inte startas: %2.</translation>
    </message>
    <message>
        <source>Unable to open URL. The search address is longer than the system allows.</source>
        <translation>Det går inte att öppna adressen. Sökadressen är längre än systemet tillåter.</translation>
    </message>
    <message>
        <source>Unable to open URL. The desktop&apos;s list of programs cannot be read: reading &quot;%1&quot; does not end. A link in it may lead back into it.</source>
        <translation>Det går inte att öppna adressen. Skrivbordets programlista kan inte läsas: läsningen av ”%1” tar aldrig slut. En länk i mappen kan leda tillbaka in i den.</translation>
    </message>
    <message>
        <source>The keyword &quot;%1&quot; is left out: &quot;%2&quot; is not the name of a search site.</source>
        <translation>Nyckelordet ”%1” utelämnas: ”%2” är inte namnet på en sökwebbplats.</translation>
    </message>
</context>
<context>
    <name>Howto</name>
    <message>
        <source>1. Enter Lego set number, set name, phrase, or keyword into the search box.</source>
        <translation>1. Skriv ett Lego-setnummer, ett setnamn, en fras eller ett nyckelord i sökrutan.</translation>
    </message>
    <message>
        <source>2. Click which websites you would like to include in your search.</source>
        <translation>2. Klicka på de webbplatser som du vill ta med i sökningen.</translation>
    </message>
    <message>
        <source>3. Hit &apos;Enter&apos; or click the &apos;Search&apos; button.</source>
        <translation>3. Tryck på Retur eller klicka på knappen ”Sök”.</translation>
    </message>
    <message>
        <source>4. A browser window will open for each website you chose and display results.</source>
        <translation>4. Ett webbläsarfönster med resultaten öppnas för varje webbplats som du valde.</translation>
    </message>
    <message>
        <source>To save your search settings, use &quot;Save Current Settings&quot; in the File Menu.</source>
        <translation>Spara dina sökinställningar med ”Spara aktuella inställningar” i menyn Arkiv.</translation>
    </message>
    <message>
        <source>To load default settings, use &quot;Load Default Settings&quot; in the File Menu.</source>
        <translation>Läs in standardinställningarna med ”Läs in standardinställningar” i menyn Arkiv.</translation>
    </message>
    <message>
        <source>Tilmora - Howto</source>
        <translation>Tilmora - Instruktioner</translation>
    </message>
</context>
<context>
    <name>PopupProcess</name>
    <message>
        <source>Unable to open the quick-search popup: its program %1 could not be started (%2).</source>
        <translation>Det går inte att öppna snabbsökningsfönstret: dess program %1 kunde inte startas (%2).</translation>
    </message>
    <message>
        <source>Unable to open the quick-search popup: its program %1 ended before its window opened.</source>
        <translation>Det går inte att öppna snabbsökningsfönstret: dess program %1 avslutades innan fönstret öppnades.</translation>
    </message>
    <message>
        <source>The quick-search popup is not installed. Install the package tilmora-quicksearch to use it.</source>
        <translation>Snabbsökningsfönstret är inte installerat. Installera paketet tilmora-quicksearch för att använda det.</translation>
    </message>
</context>
<context>
    <name>PopupUnavailable</name>
    <message>
        <source>The quick-search popup is not part of this build of Tilmora for Windows. Tick one or more sites to search them in your web browser.</source>
        <translation>Snabbsökningsfönstret ingår inte i den här versionen av Tilmora för Windows. Markera en eller flera webbplatser för att söka på dem i din webbläsare.</translation>
    </message>
    <message>
        <source>The quick-search popup is not part of this build of Tilmora for Windows.</source>
        <translation>Snabbsökningsfönstret ingår inte i den här versionen av Tilmora för Windows.</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>The settings could not be saved to %1: the folder %2 cannot be written to.</source>
        <translation>Inställningarna kunde inte sparas i %1: det går inte att skriva i mappen %2.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2 is a file, not a folder.</source>
        <translation>Inställningarna kunde inte sparas i %1: %2 är en fil, inte en mapp.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: it is a folder, not a file.</source>
        <translation>Inställningarna kunde inte sparas i %1: det är en mapp, inte en fil.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: it is not an ordinary file.</source>
        <translation>Inställningarna kunde inte sparas i %1: det är inte en vanlig fil.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file cannot be read.</source>
        <translation>Inställningarna kunde inte sparas i %1: filen kan inte läsas.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file is read-only.</source>
        <translation>Inställningarna kunde inte sparas i %1: filen är skrivskyddad.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file cannot be written to.</source>
        <translation>Inställningarna kunde inte sparas i %1: det går inte att skriva till filen.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file is larger than 1 MiB.</source>
        <translation>Inställningarna kunde inte sparas i %1: filen är större än 1 MiB.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the settings would make it larger than 1 MiB.</source>
        <translation>Inställningarna kunde inte sparas i %1: inställningarna skulle göra den större än 1 MiB.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the disk is full.</source>
        <translation>Inställningarna kunde inte sparas i %1: disken är full.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: another Tilmora is saving its settings.</source>
        <translation>Inställningarna kunde inte sparas i %1: en annan Tilmora sparar sina inställningar.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2 is in the way.</source>
        <translation>Inställningarna kunde inte sparas i %1: %2 är i vägen.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Inställningarna kunde inte sparas i %1: %2.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2 is a link made by another user, which Tilmora does not follow.</source>
        <translation>Inställningarna kunde inte sparas i %1: %2 är en länk som en annan användare har skapat, och Tilmora följer den inte.</translation>
    </message>
</context>
<context>
    <name>SiteProblem</name>
    <message>
        <source>The name is empty.</source>
        <translation>Namnet är tomt.</translation>
    </message>
    <message>
        <source>The name may not hold =, [ or ].</source>
        <translation>Namnet får inte innehålla =, [ eller ].</translation>
    </message>
    <message>
        <source>The name may not start with ;.</source>
        <translation>Namnet får inte börja med ;.</translation>
    </message>
    <message>
        <source>Another site has this name.</source>
        <translation>En annan webbplats har det här namnet.</translation>
    </message>
    <message>
        <source>This name belongs to another setting.</source>
        <translation>Det här namnet tillhör en annan inställning.</translation>
    </message>
    <message>
        <source>The address is empty.</source>
        <translation>Adressen är tom.</translation>
    </message>
    <message>
        <source>The address must start with http:// or https://.</source>
        <translation>Adressen måste börja med http:// eller https://.</translation>
    </message>
    <message>
        <source>The address names no host.</source>
        <translation>Adressen anger ingen värd.</translation>
    </message>
    <message>
        <source>The address may hold %s only once.</source>
        <translation>Adressen får innehålla %s bara en gång.</translation>
    </message>
    <message>
        <source>The name or the address holds a control character.</source>
        <translation>Namnet eller adressen innehåller ett styrtecken.</translation>
    </message>
    <message>
        <source>These lines of the site list in %1 were left out:</source>
        <translation>De här raderna i webbplatslistan i %1 hoppades över:</translation>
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
        <translation>© 2026 Tilmoras utvecklare</translation>
    </message>
    <message>
        <source>Tilmora icon</source>
        <translation>Tilmora-ikon</translation>
    </message>
    <message>
        <source>Tilmora - Easter Egg</source>
        <translation>Tilmora - Påskägg</translation>
    </message>
    <message>
        <source>There are no Easter Eggs in this program!!!</source>
        <translation>Det finns inga påskägg i det här programmet!!!</translation>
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
        <translation>Tilmora - Snabbsökning av set på Lugnet</translation>
    </message>
    <message>
        <source>Lugnet set quick search</source>
        <translation>Snabbsökning av set på Lugnet</translation>
    </message>
</context>
<context>
    <name>frmSites</name>
    <message>
        <source>Sites</source>
        <translation>Webbplatser</translation>
    </message>
    <message>
        <source>One site a row: its name, and its address with %s where the search query goes. The sites are searched in this order.</source>
        <translation>En webbplats per rad: dess namn och dess adress med %s där sökfrågan ska stå. Webbplatserna söks i den här ordningen.</translation>
    </message>
    <message>
        <source>&amp;Add a site</source>
        <translation>&amp;Lägg till en webbplats</translation>
    </message>
    <message>
        <source>&amp;Restore the built-in sites</source>
        <translation>Å&amp;terställ de inbyggda webbplatserna</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Upp</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Name of site %1</source>
        <translation>Namn på webbplats %1</translation>
    </message>
    <message>
        <source>Address of site %1</source>
        <translation>Adress till webbplats %1</translation>
    </message>
    <message>
        <source>Move site %1 up</source>
        <translation>Flytta webbplats %1 uppåt</translation>
    </message>
    <message>
        <source>Move site %1 down</source>
        <translation>Flytta webbplats %1 nedåt</translation>
    </message>
    <message>
        <source>Remove site %1</source>
        <translation>Ta bort webbplats %1</translation>
    </message>
    <message>
        <source>Its keywords, separated by blanks or commas, typed before a query search this site alone; a word on several rows searches those sites.</source>
        <translation>Dess nyckelord, åtskilda med blanksteg eller kommatecken, skrivna före en sökfråga, söker bara på den här webbplatsen; ett ord på flera rader söker på de webbplatserna.</translation>
    </message>
    <message>
        <source>Keywords of site %1</source>
        <translation>Nyckelord för webbplats %1</translation>
    </message>
    <message>
        <source>A keyword may not hold =, [ or ], nor start with ;, and commas alone are no keyword.</source>
        <translation>Ett nyckelord får inte innehålla =, [ eller ] eller börja med ;, och bara kommatecken är inget nyckelord.</translation>
    </message>
</context>
<context>
    <name>frmTilmora</name>
    <message>
        <source>Search Site(s)</source>
        <translation>Sökwebbplatser</translation>
    </message>
    <message>
        <source>Enter search query here:</source>
        <translation>Skriv sökfrågan här:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Sök</translation>
    </message>
    <message>
        <source>&amp;Minimize while searching</source>
        <translation>&amp;Minimera vid sökning</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>Load &amp;Default Settings</source>
        <translation>Läs in &amp;standardinställningar</translation>
    </message>
    <message>
        <source>Load &amp;Custom Settings</source>
        <translation>Läs in &amp;egna inställningar</translation>
    </message>
    <message>
        <source>&amp;Save Current Settings</source>
        <translation>S&amp;para aktuella inställningar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>Ch&amp;eck all Search Sites</source>
        <translation>&amp;Markera alla webbplatser</translation>
    </message>
    <message>
        <source>&amp;Uncheck all Search Sites</source>
        <translation>A&amp;vmarkera alla webbplatser</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;Howto...</source>
        <translation>&amp;Instruktioner...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Om...</translation>
    </message>
    <message>
        <source>Do you want to save your current settings?</source>
        <translation>Vill du spara dina aktuella inställningar?</translation>
    </message>
    <message>
        <source>&amp;Sites...</source>
        <translation>&amp;Webbplatser...</translation>
    </message>
</context>
<context>
    <name>frmwarning</name>
    <message>
        <source>Tilmora - Alert!</source>
        <translation>Tilmora - Varning!</translation>
    </message>
    <message>
        <source>A browser window will open for EACH search site you checked.</source>
        <translation>Ett webbläsarfönster öppnas för VARJE webbplats som du har markerat.</translation>
    </message>
    <message>
        <source>Are you sure you want to continue?</source>
        <translation>Är du säker på att du vill fortsätta?</translation>
    </message>
    <message>
        <source>In the future, do not show this warning</source>
        <translation>Visa inte den här varningen igen</translation>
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
