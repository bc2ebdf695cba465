<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CommandLine</name>
    <message>
        <source>tilmora: unexpected argument &apos;%1&apos;</source>
        <translation>tilmora: nieoczekiwany argument „%1”</translation>
    </message>
    <message>
        <source>tilmora: unrecognized option &apos;%1&apos;</source>
        <translation>tilmora: nierozpoznana opcja „%1”</translation>
    </message>
    <message>
        <source>tilmora: write error: %1</source>
        <translation>tilmora: błąd zapisu: %1</translation>
    </message>
    <message>
        <source>tilmora: option &apos;%1&apos; requires an argument</source>
        <translation>tilmora: opcja „%1” wymaga argumentu</translation>
    </message>
    <message>
        <source>tilmora: option &apos;--site&apos; needs &apos;--search&apos;</source>
        <translation>tilmora: opcja „--site” wymaga „--search”</translation>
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
        <translation>Użycie: tilmora [OPCJA]
Przeszukuje strony kolekcjonerów klocków pod kątem numeru zestawu, nazwy lub
słowa kluczowego: proszę je wpisać, zaznaczyć strony i nacisnąć Enter, a
Tilmora otworzy domyślną przeglądarkę internetową raz dla każdej zaznaczonej
strony.

  --search ZAPYTANIE  wyszukuje ZAPYTANIE na zaznaczonych stronach w domyślnej
                      przeglądarce, bez okna; uruchomiona Tilmora robi to
                      ze swoimi zaznaczeniami
  --site NAZWA        przeszukuje tę stronę zamiast zaznaczonych; NAZWA to klucz
                      ustawień lub podpis strony, bez względu na wielkość liter;
                      można podać wielokrotnie
  --help              wyświetla tę pomoc i kończy działanie
  --version           wyświetla wersję i kończy działanie

Zapytanie, którego pierwsze słowo jest słowem kluczowym z ustawień, przeszukuje
strony tego słowa kluczowego. --search kończy się stanem 0, gdy każda strona
została przekazana przeglądarce, 1 przy błędzie i 2 przy błędnym użyciu. Drugie
uruchomienie pokazuje okno uruchomionej Tilmory. Wszystko inne wybiera się
w oknie; man tilmora wymienia skróty klawiszowe (po angielsku).
</translation>
    </message>
    <message>
        <source>tilmora: no search site is named &apos;%1&apos;</source>
        <translation>tilmora: żadna przeszukiwana strona nie nazywa się „%1”</translation>
    </message>
</context>
<context>
    <name>DesktopBus</name>
    <message>
        <source>tilmora: the running Tilmora is searching already; try again when it is done</source>
        <translation>tilmora: uruchomiona Tilmora już wyszukuje; proszę spróbować ponownie, gdy skończy</translation>
    </message>
    <message>
        <source>tilmora: the running Tilmora does not answer; starting on its own</source>
        <translation>tilmora: uruchomiona Tilmora nie odpowiada; uruchamianie osobnej instancji</translation>
    </message>
</context>
<context>
    <name>DesktopSearch</name>
    <message>
        <source>Search %1 for ‘%2’</source>
        <translation>Szukaj „%2” na stronach: %1</translation>
    </message>
    <message>
        <source>Search the ticked sites for ‘%1’</source>
        <translation>Szukaj „%1” na zaznaczonych stronach</translation>
    </message>
    <message>
        <source>No search site is ticked.</source>
        <translation>Nie zaznaczono żadnej przeszukiwanej strony.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>tilmora: the windows could not be opened (Qt&apos;s Windows platform did not start). Reinstall Tilmora.</source>
        <translation>tilmora: nie można otworzyć okien (platforma Windows biblioteki Qt nie uruchomiła się). Proszę ponownie zainstalować program Tilmora.</translation>
    </message>
    <message>
        <source>%1 not set</source>
        <translation>nie ustawiono %1</translation>
    </message>
    <message>
        <source>tilmora: no graphical display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set). Start Tilmora from your desktop, or over ssh with X forwarding (ssh -X).</source>
        <translation>tilmora: brak ekranu graficznego, na którym można otworzyć okno (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY). Proszę uruchomić program Tilmora ze środowiska graficznego albo przez ssh z przekazywaniem X (ssh -X).</translation>
    </message>
    <message>
        <source>tilmora: no graphical display to open the window on (no display platform could start with %1, %2, %3). Start Tilmora from your desktop, or over ssh with X forwarding (ssh -X).</source>
        <translation>tilmora: brak ekranu graficznego, na którym można otworzyć okno (żadna platforma graficzna nie uruchomiła się z %1, %2, %3). Proszę uruchomić program Tilmora ze środowiska graficznego albo przez ssh z przekazywaniem X (ssh -X).</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Please enter a search query in the search field.</source>
        <translation>Proszę wpisać wyszukiwane hasło w polu wyszukiwania.</translation>
    </message>
    <message>
        <source>The search query contains a character that cannot be passed to the browser.</source>
        <translation>Wyszukiwane hasło zawiera znak, którego nie można przekazać do przeglądarki.</translation>
    </message>
    <message>
        <source>Please select at least one search site.</source>
        <translation>Proszę zaznaczyć co najmniej jedną stronę do przeszukania.</translation>
    </message>
    <message>
        <source>Unable to open URL. Install browser first!</source>
        <translation>Nie można otworzyć adresu. Proszę najpierw zainstalować przeglądarkę!</translation>
    </message>
    <message>
        <source>Unable to open URL. The browser &quot;%1&quot; could not be started: it is not the desktop entry of an installed program.</source>
        <translation>Nie można otworzyć adresu. Nie udało się uruchomić przeglądarki „%1”: nie jest to plik .desktop zainstalowanego programu.</translation>
    </message>
    <message>
        <source>Unable to open URL. The browser &quot;%1&quot; could not be started: %2.</source>
        <translation>Nie można otworzyć adresu. Nie udało się uruchomić przeglądarki „%1”: %2.</translation>
    </message>
    <message>
        <source>Unable to open URL. The program &quot;%1&quot; could not be started: %2.</source>
        <translation>Nie można otworzyć adresu. Nie udało się uruchomić programu „%1”: %2.</translation>
    </message>
    <message>
        <source>Unable to open URL. The search address is longer than the system allows.</source>
        <translation>Nie można otworzyć adresu. Adres wyszukiwania jest dłuższy, niż pozwala system.</translation>
    </message>
    <message>
        <source>Unable to open URL. The desktop&apos;s list of programs cannot be read: reading &quot;%1&quot; does not end. A link in it may lead back into it.</source>
        <translation>Nie można otworzyć adresu. Nie można odczytać listy programów pulpitu: odczyt „%1” nie kończy się. Być może znajduje się w nim dowiązanie prowadzące z powrotem do niego.</translation>
    </message>
    <message>
        <source>The keyword &quot;%1&quot; is left out: &quot;%2&quot; is not the name of a search site.</source>
        <translation>Pominięto słowo kluczowe „%1”: „%2” nie jest nazwą przeszukiwanej strony.</translation>
    </message>
</context>
<context>
    <name>Howto</name>
    <message>
        <source>1. Enter Lego set number, set name, phrase, or keyword into the search box.</source>
        <translation>1. Proszę wpisać w polu wyszukiwania numer zestawu Lego, nazwę zestawu, frazę lub słowo kluczowe.</translation>
    </message>
    <message>
        <source>2. Click which websites you would like to include in your search.</source>
        <translation>2. Proszę kliknąć strony internetowe, które mają zostać uwzględnione w wyszukiwaniu.</translation>
    </message>
    <message>
        <source>3. Hit &apos;Enter&apos; or click the &apos;Search&apos; button.</source>
        <translation>3. Proszę nacisnąć Enter lub kliknąć przycisk „Szukaj”.</translation>
    </message>
    <message>
        <source>4. A browser window will open for each website you chose and display results.</source>
        <translation>4. Dla każdej wybranej strony otworzy się okno przeglądarki z wynikami.</translation>
    </message>
    <message>
        <source>To save your search settings, use &quot;Save Current Settings&quot; in the File Menu.</source>
        <translation>Aby zapisać ustawienia wyszukiwania, proszę użyć polecenia „Zapisz bieżące ustawienia” z menu Plik.</translation>
    </message>
    <message>
        <source>To load default settings, use &quot;Load Default Settings&quot; in the File Menu.</source>
        <translation>Aby wczytać ustawienia domyślne, proszę użyć polecenia „Wczytaj ustawienia domyślne” z menu Plik.</translation>
    </message>
    <message>
        <source>Tilmora - Howto</source>
        <translation>Tilmora - Instrukcja</translation>
    </message>
</context>
<context>
    <name>PopupProcess</name>
    <message>
        <source>Unable to open the quick-search popup: its program %1 could not be started (%2).</source>
        <translation>Nie można otworzyć okna szybkiego wyszukiwania: nie udało się uruchomić jego programu %1 (%2).</translation>
    </message>
    <message>
        <source>Unable to open the quick-search popup: its program %1 ended before its window opened.</source>
        <translation>Nie można otworzyć okna szybkiego wyszukiwania: jego program %1 zakończył działanie, zanim otworzyło się okno.</translation>
    </message>
    <message>
        <source>The quick-search popup is not installed. Install the package tilmora-quicksearch to use it.</source>
        <translation>Okno szybkiego wyszukiwania nie jest zainstalowane. Aby z niego korzystać, proszę zainstalować pakiet tilmora-quicksearch.</translation>
    </message>
</context>
<context>
    <name>PopupUnavailable</name>
    <message>
        <source>The quick-search popup is not part of this build of Tilmora for Windows. Tick one or more sites to search them in your web browser.</source>
        <translation>Okno szybkiego wyszukiwania nie jest częścią tej wersji programu Tilmora dla systemu Windows. Proszę zaznaczyć jedną lub więcej stron, aby przeszukać je w przeglądarce internetowej.</translation>
    </message>
    <message>
        <source>The quick-search popup is not part of this build of Tilmora for Windows.</source>
        <translation>Okno szybkiego wyszukiwania nie jest częścią tej wersji Tilmory dla systemu Windows.</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>The settings could not be saved to %1: the folder %2 cannot be written to.</source>
        <translation>Nie udało się zapisać ustawień w %1: nie można zapisywać w katalogu %2.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2 is a file, not a folder.</source>
        <translation>Nie udało się zapisać ustawień w %1: %2 jest plikiem, a nie katalogiem.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: it is a folder, not a file.</source>
        <translation>Nie udało się zapisać ustawień w %1: jest to katalog, a nie plik.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: it is not an ordinary file.</source>
        <translation>Nie udało się zapisać ustawień w %1: nie jest to zwykły plik.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file cannot be read.</source>
        <translation>Nie udało się zapisać ustawień w %1: nie można odczytać pliku.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file is read-only.</source>
        <translation>Nie udało się zapisać ustawień w %1: plik jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file cannot be written to.</source>
        <translation>Nie udało się zapisać ustawień w %1: nie można zapisywać w pliku.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file is larger than 1 MiB.</source>
        <translation>Nie udało się zapisać ustawień w %1: plik jest większy niż 1 MiB.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the settings would make it larger than 1 MiB.</source>
        <translation>Nie udało się zapisać ustawień w %1: z tymi ustawieniami byłby większy niż 1 MiB.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the disk is full.</source>
        <translation>Nie udało się zapisać ustawień w %1: dysk jest pełny.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: another Tilmora is saving its settings.</source>
        <translation>Nie udało się zapisać ustawień w %1: inna kopia programu Tilmora zapisuje właśnie swoje ustawienia.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2 is in the way.</source>
        <translation>Nie udało się zapisać ustawień w %1: przeszkadza %2.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Nie udało się zapisać ustawień w %1: %2.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2 is a link made by another user, which Tilmora does not follow.</source>
        <translation>Nie można zapisać ustawień w %1: %2 jest dowiązaniem utworzonym przez innego użytkownika, za którym Tilmora nie podąża.</translation>
    </message>
</context>
<context>
    <name>SiteProblem</name>
    <message>
        <source>The name is empty.</source>
        <translation>Nazwa jest pusta.</translation>
    </message>
    <message>
        <source>The name may not hold =, [ or ].</source>
        <translation>Nazwa nie może zawierać znaków =, [ ani ].</translation>
    </message>
    <message>
        <source>The name may not start with ;.</source>
        <translation>Nazwa nie może zaczynać się od ;.</translation>
    </message>
    <message>
        <source>Another site has this name.</source>
        <translation>Inna strona ma już tę nazwę.</translation>
    </message>
    <message>
        <source>This name belongs to another setting.</source>
        <translation>Ta nazwa należy do innego ustawienia.</translation>
    </message>
    <message>
        <source>The address is empty.</source>
        <translation>Adres jest pusty.</translation>
    </message>
    <message>
        <source>The address must start with http:// or https://.</source>
        <translation>Adres musi zaczynać się od http:// lub https://.</translation>
    </message>
    <message>
        <source>The address names no host.</source>
        <translation>Adres nie zawiera nazwy serwera.</translation>
    </message>
    <message>
        <source>The address may hold %s only once.</source>
        <translation>Adres może zawierać %s tylko raz.</translation>
    </message>
    <message>
        <source>The name or the address holds a control character.</source>
        <translation>Nazwa lub adres zawiera znak sterujący.</translation>
    </message>
    <message>
        <source>These lines of the site list in %1 were left out:</source>
        <translation>Pominięto te wiersze listy stron w %1:</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Tilmora</source>
        <translation>O programie Tilmora</translation>
    </message>
    <message>
        <source>© 2026 Tilmora developers</source>
        <translation>© 2026 Twórcy Tilmory</translation>
    </message>
    <message>
        <source>Tilmora icon</source>
        <translation>Ikona programu Tilmora</translation>
    </message>
    <message>
        <source>Tilmora - Easter Egg</source>
        <translation>Tilmora - Jajko wielkanocne</translation>
    </message>
    <message>
        <source>There are no Easter Eggs in this program!!!</source>
        <translation>W tym programie nie ma żadnych jajek wielkanocnych!!!</translation>
    </message>
    <message>
        <source>Tilmora version %1</source>
        <translation>Tilmora wersja %1</translation>
    </message>
</context>
<context>
    <name>frmPopup</name>
    <message>
        <source>Tilmora - Lugnet Set Popup</source>
        <translation>Tilmora - Szybkie wyszukiwanie zestawów w Lugnet</translation>
    </message>
    <message>
        <source>Lugnet set quick search</source>
        <translation>Szybkie wyszukiwanie zestawów w Lugnet</translation>
    </message>
</context>
<context>
    <name>frmSites</name>
    <message>
        <source>Sites</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>One site a row: its name, and its address with %s where the search query goes. The sites are searched in this order.</source>
        <translation>Jedna strona w wierszu: jej nazwa i adres z %s w miejscu wyszukiwanego hasła. Strony są przeszukiwane w tej kolejności.</translation>
    </message>
    <message>
        <source>&amp;Add a site</source>
        <translation>&amp;Dodaj stronę</translation>
    </message>
    <message>
        <source>&amp;Restore the built-in sites</source>
        <translation>&amp;Przywróć wbudowane strony</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Name of site %1</source>
        <translation>Nazwa strony %1</translation>
    </message>
    <message>
        <source>Address of site %1</source>
        <translation>Adres strony %1</translation>
    </message>
    <message>
        <source>Move site %1 up</source>
        <translation>Przesuń stronę %1 w górę</translation>
    </message>
    <message>
        <source>Move site %1 down</source>
        <translation>Przesuń stronę %1 w dół</translation>
    </message>
    <message>
        <source>Remove site %1</source>
        <translation>Usuń stronę %1</translation>
    </message>
    <message>
        <source>Its keywords, separated by blanks or commas, typed before a query search this site alone; a word on several rows searches those sites.</source>
        <translation>Jej słowa kluczowe, oddzielone spacjami lub przecinkami, wpisane przed wyszukiwanym hasłem, przeszukują tylko tę stronę; słowo w kilku wierszach przeszukuje te strony.</translation>
    </message>
    <message>
        <source>Keywords of site %1</source>
        <translation>Słowa kluczowe strony %1</translation>
    </message>
    <message>
        <source>A keyword may not hold =, [ or ], nor start with ;, and commas alone are no keyword.</source>
        <translation>Słowo kluczowe nie może zawierać =, [ ani ] ani zaczynać się od ;, a same przecinki nie są słowem kluczowym.</translation>
    </message>
</context>
<context>
    <name>frmTilmora</name>
    <message>
        <source>Search Site(s)</source>
        <translation>Przeszukiwane strony</translation>
    </message>
    <message>
        <source>Enter search query here:</source>
        <translation>Wyszukiwane hasło:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Szukaj</translation>
    </message>
    <message>
        <source>&amp;Minimize while searching</source>
        <translation>&amp;Minimalizuj podczas szukania</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Load &amp;Default Settings</source>
        <translation>Wczytaj ustawienia &amp;domyślne</translation>
    </message>
    <message>
        <source>Load &amp;Custom Settings</source>
        <translation>Wczytaj &amp;własne ustawienia</translation>
    </message>
    <message>
        <source>&amp;Save Current Settings</source>
        <translation>&amp;Zapisz bieżące ustawienia</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>Ch&amp;eck all Search Sites</source>
        <translation>&amp;Zaznacz wszystkie strony</translation>
    </message>
    <message>
        <source>&amp;Uncheck all Search Sites</source>
        <translation>&amp;Odznacz wszystkie strony</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Howto...</source>
        <translation>&amp;Instrukcja...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>Do you want to save your current settings?</source>
        <translation>Czy zapisać bieżące ustawienia?</translation>
    </message>
    <message>
        <source>&amp;Sites...</source>
        <translation>&amp;Strony...</translation>
    </message>
</context>
<context>
    <name>frmwarning</name>
    <message>
        <source>Tilmora - Alert!</source>
        <translation>Tilmora - Uwaga!</translation>
    </message>
    <message>
        <source>A browser window will open for EACH search site you checked.</source>
        <translation>Dla KAŻDEJ zaznaczonej strony otworzy się okno przeglądarki.</translation>
    </message>
    <message>
        <source>Are you sure you want to continue?</source>
        <translation>Czy na pewno kontynuować?</translation>
    </message>
    <message>
        <source>In the future, do not show this warning</source>
        <translation>Nie pokazuj więcej tego ostrzeżenia</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
</TS>
