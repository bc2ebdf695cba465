<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommandLine</name>
    <message>
        <source>tilmora: unexpected argument &apos;%1&apos;</source>
        <translation>tilmora: argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>tilmora: unrecognized option &apos;%1&apos;</source>
        <translation>tilmora: opzione non riconosciuta «%1»</translation>
    </message>
    <message>
        <source>tilmora: write error: %1</source>
        <translation>tilmora: errore di scrittura: %1</translation>
    </message>
    <message>
        <source>tilmora: option &apos;%1&apos; requires an argument</source>
        <translation>tilmora: l&apos;opzione «%1» richiede un argomento</translation>
    </message>
    <message>
        <source>tilmora: option &apos;--site&apos; needs &apos;--search&apos;</source>
        <translation>tilmora: l&apos;opzione «--site» richiede «--search»</translation>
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
        <translation>Uso: tilmora [OPZIONE]
Cerca un numero di set, un nome o una parola chiave nei siti dei collezionisti
di mattoncini: lo digiti, spunti i siti e prema Invio, e Tilmora apre il
browser web predefinito una volta per ogni sito spuntato.

  --search RICERCA  cerca RICERCA nei siti spuntati con il browser web
                    predefinito, senza la finestra; un Tilmora in esecuzione lo
                    fa con le sue spunte
  --site NOME       cerca in questo sito invece che in quelli spuntati; NOME è
                    la chiave delle impostazioni o la didascalia di un sito, in
                    maiuscolo o minuscolo; si può ripetere
  --help            mostra questo aiuto ed esce
  --version         mostra la versione ed esce

Una ricerca la cui prima parola è una parola chiave delle impostazioni cerca nei
siti di quella parola chiave. --search termina con lo stato 0 quando ogni sito
è stato passato al browser, 1 in caso di errore e 2 per un uso errato. Un
secondo avvio mostra la finestra del Tilmora in esecuzione. Tutto il resto si
sceglie nella finestra; man tilmora elenca le scorciatoie da tastiera (in
inglese).
</translation>
    </message>
    <message>
        <source>tilmora: no search site is named &apos;%1&apos;</source>
        <translation>tilmora: nessun sito di ricerca si chiama «%1»</translation>
    </message>
</context>
<context>
    <name>DesktopBus</name>
    <message>
        <source>tilmora: the running Tilmora is searching already; try again when it is done</source>
        <translation>tilmora: il Tilmora in esecuzione sta già cercando; riprovi quando avrà finito</translation>
    </message>
    <message>
        <source>tilmora: the running Tilmora does not answer; starting on its own</source>
        <translation>tilmora: il Tilmora in esecuzione non risponde; si avvia per conto proprio</translation>
    </message>
</context>
<context>
    <name>DesktopSearch</name>
    <message>
        <source>Search %1 for ‘%2’</source>
        <translation>Cerca «%2» in %1</translation>
    </message>
    <message>
        <source>Search the ticked sites for ‘%1’</source>
        <translation>Cerca «%1» nei siti spuntati</translation>
    </message>
    <message>
        <source>No search site is ticked.</source>
        <translation>Nessun sito di ricerca è spuntato.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>tilmora: the windows could not be opened (Qt&apos;s Windows platform did not start). Reinstall Tilmora.</source>
        <translation>tilmora: impossibile aprire le finestre (la piattaforma Windows di Qt non si è avviata). Reinstalli Tilmora.</translation>
    </message>
    <message>
        <source>%1 not set</source>
        <translation>%1 non impostata</translation>
    </message>
    <message>
        <source>tilmora: no graphical display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set). Start Tilmora from your desktop, or over ssh with X forwarding (ssh -X).</source>
        <translation>tilmora: nessuno schermo grafico su cui aprire la finestra (non è impostata né DISPLAY né WAYLAND_DISPLAY). Avvii Tilmora dal desktop, oppure tramite ssh con l&apos;inoltro X (ssh -X).</translation>
    </message>
    <message>
        <source>tilmora: no graphical display to open the window on (no display platform could start with %1, %2, %3). Start Tilmora from your desktop, or over ssh with X forwarding (ssh -X).</source>
        <translation>tilmora: nessuno schermo grafico su cui aprire la finestra (nessuna piattaforma grafica si è avviata con %1, %2, %3). Avvii Tilmora dal desktop, oppure tramite ssh con l&apos;inoltro X (ssh -X).</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Please enter a search query in the search field.</source>
        <translation>Inserisca un termine di ricerca nel campo di ricerca.</translation>
    </message>
    <message>
        <source>The search query contains a character that cannot be passed to the browser.</source>
        <translation>Il termine di ricerca contiene un carattere che non può essere passato al browser.</translation>
    </message>
    <message>
        <source>Please select at least one search site.</source>
        <translation>Selezioni almeno un sito di ricerca.</translation>
    </message>
    <message>
        <source>Unable to open URL. Install browser first!</source>
        <translation>Impossibile aprire l&apos;indirizzo. Installi prima un browser!</translation>
    </message>
    <message>
        <source>Unable to open URL. The browser &quot;%1&quot; could not be started: it is not the desktop entry of an installed program.</source>
        <translation>Impossibile aprire l&apos;indirizzo. Non è stato possibile avviare il browser «%1»: non è la voce desktop di un programma installato.</translation>
    </message>
    <message>
        <source>Unable to open URL. The browser &quot;%1&quot; could not be started: %2.</source>
        <translation>Impossibile aprire l&apos;indirizzo. Non è stato possibile avviare il browser «%1»: %2.</translation>
    </message>
    <message>
        <source>Unable to open URL. The program &quot;%1&quot; could not be started: %2.</source>
        <translation>Impossibile aprire l&apos;indirizzo. Non è stato possibile avviare il programma «%1»: %2.</translation>
    </message>
    <message>
        <source>Unable to open URL. The search address is longer than the system allows.</source>
        <translation>Impossibile aprire l&apos;indirizzo. L&apos;indirizzo di ricerca è più lungo di quanto consenta il sistema.</translation>
    </message>
    <message>
        <source>Unable to open URL. The desktop&apos;s list of programs cannot be read: reading &quot;%1&quot; does not end. A link in it may lead back into it.</source>
        <translation>Impossibile aprire l&apos;indirizzo. Non è possibile leggere l&apos;elenco dei programmi del desktop: la lettura di «%1» non termina. Un collegamento al suo interno potrebbe rimandare alla cartella stessa.</translation>
    </message>
    <message>
        <source>The keyword &quot;%1&quot; is left out: &quot;%2&quot; is not the name of a search site.</source>
        <translation>La parola chiave «%1» viene tralasciata: «%2» non è il nome di un sito di ricerca.</translation>
    </message>
</context>
<context>
    <name>Howto</name>
    <message>
        <source>1. Enter Lego set number, set name, phrase, or keyword into the search box.</source>
        <translation>1. Inserisca un numero di set Lego, un nome di set, una frase o una parola chiave nella casella di ricerca.</translation>
    </message>
    <message>
        <source>2. Click which websites you would like to include in your search.</source>
        <translation>2. Faccia clic sui siti web da includere nella ricerca.</translation>
    </message>
    <message>
        <source>3. Hit &apos;Enter&apos; or click the &apos;Search&apos; button.</source>
        <translation>3. Prema Invio o faccia clic sul pulsante «Cerca».</translation>
    </message>
    <message>
        <source>4. A browser window will open for each website you chose and display results.</source>
        <translation>4. Per ogni sito web scelto si aprirà una finestra del browser con i risultati.</translation>
    </message>
    <message>
        <source>To save your search settings, use &quot;Save Current Settings&quot; in the File Menu.</source>
        <translation>Per salvare le impostazioni di ricerca, usi «Salva impostazioni correnti» nel menu File.</translation>
    </message>
    <message>
        <source>To load default settings, use &quot;Load Default Settings&quot; in the File Menu.</source>
        <translation>Per caricare le impostazioni predefinite, usi «Carica impostazioni predefinite» nel menu File.</translation>
    </message>
    <message>
        <source>Tilmora - Howto</source>
        <translation>Tilmora - Come si usa</translation>
    </message>
</context>
<context>
    <name>PopupProcess</name>
    <message>
        <source>Unable to open the quick-search popup: its program %1 could not be started (%2).</source>
        <translation>Impossibile aprire la finestra di ricerca rapida: non è stato possibile avviare il suo programma %1 (%2).</translation>
    </message>
    <message>
        <source>Unable to open the quick-search popup: its program %1 ended before its window opened.</source>
        <translation>Impossibile aprire la finestra di ricerca rapida: il suo programma %1 è terminato prima che si aprisse la finestra.</translation>
    </message>
    <message>
        <source>The quick-search popup is not installed. Install the package tilmora-quicksearch to use it.</source>
        <translation>La finestra di ricerca rapida non è installata. Installi il pacchetto tilmora-quicksearch per usarla.</translation>
    </message>
</context>
<context>
    <name>PopupUnavailable</name>
    <message>
        <source>The quick-search popup is not part of this build of Tilmora for Windows. Tick one or more sites to search them in your web browser.</source>
        <translation>La finestra di ricerca rapida non fa parte di questa versione di Tilmora per Windows. Spunti uno o più siti per cercarli nel browser web.</translation>
    </message>
    <message>
        <source>The quick-search popup is not part of this build of Tilmora for Windows.</source>
        <translation>La finestra di ricerca rapida non fa parte di questa versione di Tilmora per Windows.</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>The settings could not be saved to %1: the folder %2 cannot be written to.</source>
        <translation>Impossibile salvare le impostazioni in %1: non si può scrivere nella cartella %2.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2 is a file, not a folder.</source>
        <translation>Impossibile salvare le impostazioni in %1: %2 è un file, non una cartella.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: it is a folder, not a file.</source>
        <translation>Impossibile salvare le impostazioni in %1: è una cartella, non un file.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: it is not an ordinary file.</source>
        <translation>Impossibile salvare le impostazioni in %1: non è un file normale.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file cannot be read.</source>
        <translation>Impossibile salvare le impostazioni in %1: il file non può essere letto.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file is read-only.</source>
        <translation>Impossibile salvare le impostazioni in %1: il file è di sola lettura.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file cannot be written to.</source>
        <translation>Impossibile salvare le impostazioni in %1: non si può scrivere nel file.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file is larger than 1 MiB.</source>
        <translation>Impossibile salvare le impostazioni in %1: il file è più grande di 1 MiB.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the settings would make it larger than 1 MiB.</source>
        <translation>Impossibile salvare le impostazioni in %1: con le impostazioni supererebbe 1 MiB.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the disk is full.</source>
        <translation>Impossibile salvare le impostazioni in %1: il disco è pieno.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: another Tilmora is saving its settings.</source>
        <translation>Impossibile salvare le impostazioni in %1: un altro Tilmora sta salvando le sue impostazioni.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2 is in the way.</source>
        <translation>Impossibile salvare le impostazioni in %1: %2 è d&apos;intralcio.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Impossibile salvare le impostazioni in %1: %2.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2 is a link made by another user, which Tilmora does not follow.</source>
        <translation>Impossibile salvare le impostazioni in %1: %2 è un collegamento creato da un altro utente, che Tilmora non segue.</translation>
    </message>
</context>
<context>
    <name>SiteProblem</name>
    <message>
        <source>The name is empty.</source>
        <translation>Il nome è vuoto.</translation>
    </message>
    <message>
        <source>The name may not hold =, [ or ].</source>
        <translation>Il nome non può contenere =, [ o ].</translation>
    </message>
    <message>
        <source>The name may not start with ;.</source>
        <translation>Il nome non può iniziare con ;.</translation>
    </message>
    <message>
        <source>Another site has this name.</source>
        <translation>Un altro sito ha questo nome.</translation>
    </message>
    <message>
        <source>This name belongs to another setting.</source>
        <translation>Questo nome appartiene a un&apos;altra impostazione.</translation>
    </message>
    <message>
        <source>The address is empty.</source>
        <translation>L&apos;indirizzo è vuoto.</translation>
    </message>
    <message>
        <source>The address must start with http:// or https://.</source>
        <translation>L&apos;indirizzo deve iniziare con http:// o https://.</translation>
    </message>
    <message>
        <source>The address names no host.</source>
        <translation>L&apos;indirizzo non indica alcun server.</translation>
    </message>
    <message>
        <source>The address may hold %s only once.</source>
        <translation>L&apos;indirizzo può contenere %s una sola volta.</translation>
    </message>
    <message>
        <source>The name or the address holds a control character.</source>
        <translation>Il nome o l&apos;indirizzo contiene un carattere di controllo.</translation>
    </message>
    <message>
        <source>These lines of the site list in %1 were left out:</source>
        <translation>Queste righe dell&apos;elenco dei siti in %1 sono state tralasciate:</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Tilmora</source>
        <translation>Informazioni su Tilmora</translation>
    </message>
    <message>
        <source>© 2026 Tilmora developers</source>
        <translation>© 2026 Il team di Tilmora</translation>
    </message>
    <message>
        <source>Tilmora icon</source>
        <translation>Icona di Tilmora</translation>
    </message>
    <message>
        <source>Tilmora - Easter Egg</source>
        <translation>Tilmora - Uovo di Pasqua</translation>
    </message>
    <message>
        <source>There are no Easter Eggs in this program!!!</source>
        <translation>In questo programma non ci sono uova di Pasqua!!!</translation>
    </message>
    <message>
        <source>Tilmora version %1</source>
        <translation>Tilmora versione %1</translation>
    </message>
</context>
<context>
    <name>frmPopup</name>
    <message>
        <source>Tilmora - Lugnet Set Popup</source>
        <translation>Tilmora - Ricerca rapida di set su Lugnet</translation>
    </message>
    <message>
        <source>Lugnet set quick search</source>
        <translation>Ricerca rapida di set su Lugnet</translation>
    </message>
</context>
<context>
    <name>frmSites</name>
    <message>
        <source>Sites</source>
        <translation>Siti</translation>
    </message>
    <message>
        <source>One site a row: its name, and its address with %s where the search query goes. The sites are searched in this order.</source>
        <translation>Un sito per riga: il nome e l&apos;indirizzo, con %s al posto del termine di ricerca. I siti vengono cercati in quest&apos;ordine.</translation>
    </message>
    <message>
        <source>&amp;Add a site</source>
        <translation>&amp;Aggiungi un sito</translation>
    </message>
    <message>
        <source>&amp;Restore the built-in sites</source>
        <translation>&amp;Ripristina i siti predefiniti</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Name of site %1</source>
        <translation>Nome del sito %1</translation>
    </message>
    <message>
        <source>Address of site %1</source>
        <translation>Indirizzo del sito %1</translation>
    </message>
    <message>
        <source>Move site %1 up</source>
        <translation>Sposta su il sito %1</translation>
    </message>
    <message>
        <source>Move site %1 down</source>
        <translation>Sposta giù il sito %1</translation>
    </message>
    <message>
        <source>Remove site %1</source>
        <translation>Rimuovi il sito %1</translation>
    </message>
    <message>
        <source>Its keywords, separated by blanks or commas, typed before a query search this site alone; a word on several rows searches those sites.</source>
        <translation>Le sue parole chiave, separate da spazi o virgole, digitate prima del termine di ricerca, cercano solo in questo sito; una parola su più righe cerca in quei siti.</translation>
    </message>
    <message>
        <source>Keywords of site %1</source>
        <translation>Parole chiave del sito %1</translation>
    </message>
    <message>
        <source>A keyword may not hold =, [ or ], nor start with ;, and commas alone are no keyword.</source>
        <translation>Una parola chiave non può contenere =, [ o ], né iniziare con ;, e le sole virgole non sono una parola chiave.</translation>
    </message>
</context>
<context>
    <name>frmTilmora</name>
    <message>
        <source>Search Site(s)</source>
        <translation>Siti di ricerca</translation>
    </message>
    <message>
        <source>Enter search query here:</source>
        <translation>Termine di ricerca:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Cerca</translation>
    </message>
    <message>
        <source>&amp;Minimize while searching</source>
        <translation>Riduci a &amp;icona mentre cerca</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Load &amp;Default Settings</source>
        <translation>Carica impostazioni pre&amp;definite</translation>
    </message>
    <message>
        <source>Load &amp;Custom Settings</source>
        <translation>Carica impostazioni &amp;personali</translation>
    </message>
    <message>
        <source>&amp;Save Current Settings</source>
        <translation>&amp;Salva impostazioni correnti</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Ch&amp;eck all Search Sites</source>
        <translation>Seleziona &amp;tutti i siti</translation>
    </message>
    <message>
        <source>&amp;Uncheck all Search Sites</source>
        <translation>&amp;Deseleziona tutti i siti</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Howto...</source>
        <translation>&amp;Come si usa...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>Do you want to save your current settings?</source>
        <translation>Vuole salvare le impostazioni correnti?</translation>
    </message>
    <message>
        <source>&amp;Sites...</source>
        <translation>&amp;Siti...</translation>
    </message>
</context>
<context>
    <name>frmwarning</name>
    <message>
        <source>Tilmora - Alert!</source>
        <translation>Tilmora - Attenzione!</translation>
    </message>
    <message>
        <source>A browser window will open for EACH search site you checked.</source>
        <translation>Si aprirà una finestra del browser per OGNI sito di ricerca spuntato.</translation>
    </message>
    <message>
        <source>Are you sure you want to continue?</source>
        <translation>Vuole davvero continuare?</translation>
    </message>
    <message>
        <source>In the future, do not show this warning</source>
        <translation>Non mostrare più questo avviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
</TS>
