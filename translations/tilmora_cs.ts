<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>CommandLine</name>
    <message>
        <source>tilmora: unexpected argument &apos;%1&apos;</source>
        <translation>tilmora: neočekávaný argument „%1“</translation>
    </message>
    <message>
        <source>tilmora: unrecognized option &apos;%1&apos;</source>
        <translation>tilmora: nerozpoznaný přepínač „%1“</translation>
    </message>
    <message>
        <source>tilmora: write error: %1</source>
        <translation>tilmora: chyba zápisu: %1</translation>
    </message>
    <message>
        <source>tilmora: option &apos;%1&apos; requires an argument</source>
        <translation>tilmora: přepínač „%1“ vyžaduje argument</translation>
    </message>
    <message>
        <source>tilmora: option &apos;--site&apos; needs &apos;--search&apos;</source>
        <translation>tilmora: přepínač „--site“ vyžaduje „--search“</translation>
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
        <translation>Použití: tilmora [PŘEPÍNAČ]
Prohledá weby sběratelů stavebnic podle čísla sady, názvu nebo klíčového
slova: zadejte je, zaškrtněte weby a stiskněte Enter a Tilmora otevře výchozí
webový prohlížeč jednou pro každý zaškrtnutý web.

  --search DOTAZ  vyhledá DOTAZ na zaškrtnutých webech ve výchozím webovém
                  prohlížeči, bez okna; spuštěná Tilmora to udělá se svými
                  zaškrtnutími
  --site NÁZEV    prohledá tento web místo zaškrtnutých; NÁZEV je klíč
                  nastavení nebo popisek webu, bez ohledu na velikost písmen;
                  lze opakovat
  --help          zobrazí tuto nápovědu a skončí
  --version       zobrazí verzi a skončí

Dotaz, jehož první slovo je klíčové slovo z nastavení, prohledá weby tohoto
klíčového slova. --search skončí se stavem 0, když byl každý web předán
prohlížeči, 1 při chybě a 2 při nesprávném použití. Druhé spuštění zobrazí okno
spuštěné Tilmory. Vše ostatní se volí v okně; man tilmora uvádí klávesové
zkratky (anglicky).
</translation>
    </message>
    <message>
        <source>tilmora: no search site is named &apos;%1&apos;</source>
        <translation>tilmora: žádný prohledávaný web se nejmenuje „%1“</translation>
    </message>
</context>
<context>
    <name>DesktopBus</name>
    <message>
        <source>tilmora: the running Tilmora is searching already; try again when it is done</source>
        <translation>tilmora: spuštěná Tilmora už vyhledává; zkuste to znovu, až skončí</translation>
    </message>
    <message>
        <source>tilmora: the running Tilmora does not answer; starting on its own</source>
        <translation>tilmora: spuštěná Tilmora neodpovídá; spouští se samostatně</translation>
    </message>
</context>
<context>
    <name>DesktopSearch</name>
    <message>
        <source>Search %1 for ‘%2’</source>
        <translation>Hledat „%2“ na webech: %1</translation>
    </message>
    <message>
        <source>Search the ticked sites for ‘%1’</source>
        <translation>Hledat „%1“ na zaškrtnutých webech</translation>
    </message>
    <message>
        <source>No search site is ticked.</source>
        <translation>Není zaškrtnut žádný prohledávaný web.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>tilmora: the windows could not be opened (Qt&apos;s Windows platform did not start). Reinstall Tilmora.</source>
        <translation>tilmora: okna nelze otevřít (platforma Windows knihovny Qt se nespustila). Přeinstalujte aplikaci Tilmora.</translation>
    </message>
    <message>
        <source>%1 not set</source>
        <translation>%1 není nastaveno</translation>
    </message>
    <message>
        <source>tilmora: no graphical display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set). Start Tilmora from your desktop, or over ssh with X forwarding (ssh -X).</source>
        <translation>tilmora: není k dispozici grafický displej, na kterém by se okno otevřelo (není nastavena proměnná DISPLAY ani WAYLAND_DISPLAY). Spusťte aplikaci Tilmora z pracovního prostředí nebo přes ssh s přesměrováním X (ssh -X).</translation>
    </message>
    <message>
        <source>tilmora: no graphical display to open the window on (no display platform could start with %1, %2, %3). Start Tilmora from your desktop, or over ssh with X forwarding (ssh -X).</source>
        <translation>tilmora: není k dispozici grafický displej, na kterém by se okno otevřelo (s %1, %2, %3 se nespustila žádná zobrazovací platforma). Spusťte aplikaci Tilmora z pracovního prostředí nebo přes ssh s přesměrováním X (ssh -X).</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Please enter a search query in the search field.</source>
        <translation>Zadejte do vyhledávacího pole hledaný výraz.</translation>
    </message>
    <message>
        <source>The search query contains a character that cannot be passed to the browser.</source>
        <translation>Hledaný výraz obsahuje znak, který nelze předat prohlížeči.</translation>
    </message>
    <message>
        <source>Please select at least one search site.</source>
        <translation>Vyberte alespoň jeden web k prohledání.</translation>
    </message>
    <message>
        <source>Unable to open URL. Install browser first!</source>
        <translation>Adresu nelze otevřít. Nejprve nainstalujte prohlížeč!</translation>
    </message>
    <message>
        <source>Unable to open URL. The browser &quot;%1&quot; could not be started: it is not the desktop entry of an installed program.</source>
        <translation>Adresu nelze otevřít. Prohlížeč „%1“ nelze spustit: není to soubor .desktop nainstalovaného programu.</translation>
    </message>
    <message>
        <source>Unable to open URL. The browser &quot;%1&quot; could not be started: %2.</source>
        <translation>Adresu nelze otevřít. Prohlížeč „%1“ nelze spustit: %2.</translation>
    </message>
    <message>
        <source>Unable to open URL. The program &quot;%1&quot; could not be started: %2.</source>
        <translation>Adresu nelze otevřít. Program „%1“ nelze spustit: %2.</translation>
    </message>
    <message>
        <source>Unable to open URL. The search address is longer than the system allows.</source>
        <translation>Adresu nelze otevřít. Vyhledávací adresa je delší, než systém dovoluje.</translation>
    </message>
    <message>
        <source>Unable to open URL. The desktop&apos;s list of programs cannot be read: reading &quot;%1&quot; does not end. A link in it may lead back into it.</source>
        <translation>Adresu nelze otevřít. Seznam programů pracovního prostředí nelze přečíst: čtení „%1“ nekončí. Odkaz v této složce možná vede zpět do ní.</translation>
    </message>
    <message>
        <source>The keyword &quot;%1&quot; is left out: &quot;%2&quot; is not the name of a search site.</source>
        <translation>Klíčové slovo „%1“ se vynechává: „%2“ není název prohledávaného webu.</translation>
    </message>
</context>
<context>
    <name>Howto</name>
    <message>
        <source>1. Enter Lego set number, set name, phrase, or keyword into the search box.</source>
        <translation>1. Zadejte do vyhledávacího pole číslo sady Lego, název sady, frázi nebo klíčové slovo.</translation>
    </message>
    <message>
        <source>2. Click which websites you would like to include in your search.</source>
        <translation>2. Klikněte na weby, které chcete do hledání zahrnout.</translation>
    </message>
    <message>
        <source>3. Hit &apos;Enter&apos; or click the &apos;Search&apos; button.</source>
        <translation>3. Stiskněte Enter nebo klikněte na tlačítko „Hledat“.</translation>
    </message>
    <message>
        <source>4. A browser window will open for each website you chose and display results.</source>
        <translation>4. Pro každý zvolený web se otevře okno prohlížeče s výsledky.</translation>
    </message>
    <message>
        <source>To save your search settings, use &quot;Save Current Settings&quot; in the File Menu.</source>
        <translation>Nastavení hledání uložíte pomocí „Uložit současné nastavení“ v nabídce Soubor.</translation>
    </message>
    <message>
        <source>To load default settings, use &quot;Load Default Settings&quot; in the File Menu.</source>
        <translation>Výchozí nastavení načtete pomocí „Načíst výchozí nastavení“ v nabídce Soubor.</translation>
    </message>
    <message>
        <source>Tilmora - Howto</source>
        <translation>Tilmora - Návod</translation>
    </message>
</context>
<context>
    <name>PopupProcess</name>
    <message>
        <source>Unable to open the quick-search popup: its program %1 could not be started (%2).</source>
        <translation>Okno rychlého hledání nelze otevřít: jeho program %1 nelze spustit (%2).</translation>
    </message>
    <message>
        <source>Unable to open the quick-search popup: its program %1 ended before its window opened.</source>
        <translation>Okno rychlého hledání nelze otevřít: jeho program %1 skončil dříve, než se otevřelo jeho okno.</translation>
    </message>
    <message>
        <source>The quick-search popup is not installed. Install the package tilmora-quicksearch to use it.</source>
        <translation>Okno rychlého hledání není nainstalováno. Chcete-li je používat, nainstalujte balíček tilmora-quicksearch.</translation>
    </message>
</context>
<context>
    <name>PopupUnavailable</name>
    <message>
        <source>The quick-search popup is not part of this build of Tilmora for Windows. Tick one or more sites to search them in your web browser.</source>
        <translation>Okno rychlého hledání není součástí tohoto sestavení aplikace Tilmora pro Windows. Zaškrtněte jeden nebo více webů a prohledejte je ve webovém prohlížeči.</translation>
    </message>
    <message>
        <source>The quick-search popup is not part of this build of Tilmora for Windows.</source>
        <translation>Okno rychlého hledání není součástí tohoto sestavení Tilmory pro Windows.</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>The settings could not be saved to %1: the folder %2 cannot be written to.</source>
        <translation>Nastavení nelze uložit do %1: do složky %2 nelze zapisovat.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2 is a file, not a folder.</source>
        <translation>Nastavení nelze uložit do %1: %2 je soubor, ne složka.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: it is a folder, not a file.</source>
        <translation>Nastavení nelze uložit do %1: je to složka, ne soubor.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: it is not an ordinary file.</source>
        <translation>Nastavení nelze uložit do %1: není to běžný soubor.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file cannot be read.</source>
        <translation>Nastavení nelze uložit do %1: soubor nelze přečíst.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file is read-only.</source>
        <translation>Nastavení nelze uložit do %1: soubor je jen pro čtení.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file cannot be written to.</source>
        <translation>Nastavení nelze uložit do %1: do souboru nelze zapisovat.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file is larger than 1 MiB.</source>
        <translation>Nastavení nelze uložit do %1: soubor je větší než 1 MiB.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the settings would make it larger than 1 MiB.</source>
        <translation>Nastavení nelze uložit do %1: s tímto nastavením by byl větší než 1 MiB.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the disk is full.</source>
        <translation>Nastavení nelze uložit do %1: disk je plný.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: another Tilmora is saving its settings.</source>
        <translation>Nastavení nelze uložit do %1: jiná instance aplikace Tilmora právě ukládá své nastavení.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2 is in the way.</source>
        <translation>Nastavení nelze uložit do %1: %2 stojí v cestě.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Nastavení nelze uložit do %1: %2.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2 is a link made by another user, which Tilmora does not follow.</source>
        <translation>Nastavení nelze uložit do %1: %2 je odkaz vytvořený jiným uživatelem, který Tilmora nenásleduje.</translation>
    </message>
</context>
<context>
    <name>SiteProblem</name>
    <message>
        <source>The name is empty.</source>
        <translation>Název je prázdný.</translation>
    </message>
    <message>
        <source>The name may not hold =, [ or ].</source>
        <translation>Název nesmí obsahovat =, [ ani ].</translation>
    </message>
    <message>
        <source>The name may not start with ;.</source>
        <translation>Název nesmí začínat znakem ;.</translation>
    </message>
    <message>
        <source>Another site has this name.</source>
        <translation>Tento název už má jiný web.</translation>
    </message>
    <message>
        <source>This name belongs to another setting.</source>
        <translation>Tento název patří jinému nastavení.</translation>
    </message>
    <message>
        <source>The address is empty.</source>
        <translation>Adresa je prázdná.</translation>
    </message>
    <message>
        <source>The address must start with http:// or https://.</source>
        <translation>Adresa musí začínat http:// nebo https://.</translation>
    </message>
    <message>
        <source>The address names no host.</source>
        <translation>Adresa neuvádí žádný server.</translation>
    </message>
    <message>
        <source>The address may hold %s only once.</source>
        <translation>Adresa smí obsahovat %s jen jednou.</translation>
    </message>
    <message>
        <source>The name or the address holds a control character.</source>
        <translation>Název nebo adresa obsahuje řídicí znak.</translation>
    </message>
    <message>
        <source>These lines of the site list in %1 were left out:</source>
        <translation>Tyto řádky seznamu webů v %1 byly vynechány:</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Tilmora</source>
        <translation>O aplikaci Tilmora</translation>
    </message>
    <message>
        <source>© 2026 Tilmora developers</source>
        <translation>© 2026 Vývojáři Tilmory</translation>
    </message>
    <message>
        <source>Tilmora icon</source>
        <translation>Ikona aplikace Tilmora</translation>
    </message>
    <message>
        <source>Tilmora - Easter Egg</source>
        <translation>Tilmora - Velikonoční vajíčko</translation>
    </message>
    <message>
        <source>There are no Easter Eggs in this program!!!</source>
        <translation>V tomto programu nejsou žádná velikonoční vajíčka!!!</translation>
    </message>
    <message>
        <source>Tilmora version %1</source>
        <translation>Tilmora verze %1</translation>
    </message>
</context>
<context>
    <name>frmPopup</name>
    <message>
        <source>Tilmora - Lugnet Set Popup</source>
        <translation>Tilmora - Rychlé hledání sad na Lugnetu</translation>
    </message>
    <message>
        <source>Lugnet set quick search</source>
        <translation>Rychlé hledání sad na Lugnetu</translation>
    </message>
</context>
<context>
    <name>frmSites</name>
    <message>
        <source>Sites</source>
        <translation>Weby</translation>
    </message>
    <message>
        <source>One site a row: its name, and its address with %s where the search query goes. The sites are searched in this order.</source>
        <translation>Jeden web na řádek: jeho název a adresa s %s v místě hledaného výrazu. Weby se prohledávají v tomto pořadí.</translation>
    </message>
    <message>
        <source>&amp;Add a site</source>
        <translation>Přid&amp;at web</translation>
    </message>
    <message>
        <source>&amp;Restore the built-in sites</source>
        <translation>&amp;Obnovit vestavěné weby</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Name of site %1</source>
        <translation>Název webu %1</translation>
    </message>
    <message>
        <source>Address of site %1</source>
        <translation>Adresa webu %1</translation>
    </message>
    <message>
        <source>Move site %1 up</source>
        <translation>Posunout web %1 nahoru</translation>
    </message>
    <message>
        <source>Move site %1 down</source>
        <translation>Posunout web %1 dolů</translation>
    </message>
    <message>
        <source>Remove site %1</source>
        <translation>Odebrat web %1</translation>
    </message>
    <message>
        <source>Its keywords, separated by blanks or commas, typed before a query search this site alone; a word on several rows searches those sites.</source>
        <translation>Jeho klíčová slova, oddělená mezerami nebo čárkami, napsaná před hledaný výraz, prohledají jen tento web; slovo na více řádcích prohledá tyto weby.</translation>
    </message>
    <message>
        <source>Keywords of site %1</source>
        <translation>Klíčová slova webu %1</translation>
    </message>
    <message>
        <source>A keyword may not hold =, [ or ], nor start with ;, and commas alone are no keyword.</source>
        <translation>Klíčové slovo nesmí obsahovat =, [ ani ] ani začínat znakem ;, a samotné čárky nejsou klíčové slovo.</translation>
    </message>
</context>
<context>
    <name>frmTilmora</name>
    <message>
        <source>Search Site(s)</source>
        <translation>Prohledávané weby</translation>
    </message>
    <message>
        <source>Enter search query here:</source>
        <translation>Sem zadejte hledaný výraz:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Hledat</translation>
    </message>
    <message>
        <source>&amp;Minimize while searching</source>
        <translation>&amp;Minimalizovat při hledání</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>Load &amp;Default Settings</source>
        <translation>Načíst &amp;výchozí nastavení</translation>
    </message>
    <message>
        <source>Load &amp;Custom Settings</source>
        <translation>Načíst vl&amp;astní nastavení</translation>
    </message>
    <message>
        <source>&amp;Save Current Settings</source>
        <translation>&amp;Uložit současné nastavení</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>U&amp;končit</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úpr&amp;avy</translation>
    </message>
    <message>
        <source>Ch&amp;eck all Search Sites</source>
        <translation>&amp;Zaškrtnout všechny weby</translation>
    </message>
    <message>
        <source>&amp;Uncheck all Search Sites</source>
        <translation>&amp;Odškrtnout všechny weby</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;Howto...</source>
        <translation>&amp;Návod...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O aplikaci...</translation>
    </message>
    <message>
        <source>Do you want to save your current settings?</source>
        <translation>Chcete uložit současné nastavení?</translation>
    </message>
    <message>
        <source>&amp;Sites...</source>
        <translation>&amp;Weby...</translation>
    </message>
</context>
<context>
    <name>frmwarning</name>
    <message>
        <source>Tilmora - Alert!</source>
        <translation>Tilmora - Upozornění!</translation>
    </message>
    <message>
        <source>A browser window will open for EACH search site you checked.</source>
        <translation>Pro KAŽDÝ zaškrtnutý web se otevře okno prohlížeče.</translation>
    </message>
    <message>
        <source>Are you sure you want to continue?</source>
        <translation>Opravdu chcete pokračovat?</translation>
    </message>
    <message>
        <source>In the future, do not show this warning</source>
        <translation>Toto upozornění příště nezobrazovat</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
</context>
</TS>
