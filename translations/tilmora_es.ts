<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>tilmora: unexpected argument &apos;%1&apos;</source>
        <translation>tilmora: argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>tilmora: unrecognized option &apos;%1&apos;</source>
        <translation>tilmora: opción no reconocida «%1»</translation>
    </message>
    <message>
        <source>tilmora: write error: %1</source>
        <translation>tilmora: error de escritura: %1</translation>
    </message>
    <message>
        <source>tilmora: option &apos;%1&apos; requires an argument</source>
        <translation>tilmora: la opción «%1» requiere un argumento</translation>
    </message>
    <message>
        <source>tilmora: option &apos;--site&apos; needs &apos;--search&apos;</source>
        <translation>tilmora: la opción «--site» necesita «--search»</translation>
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
        <translation>Uso: tilmora [OPCIÓN]
Busca un número de set, un nombre o una palabra clave en los sitios de
coleccionistas de bloques: escríbalo, marque los sitios y pulse Intro, y
Tilmora abre el navegador web predeterminado una vez por cada sitio marcado.

  --search CONSULTA  busca CONSULTA en los sitios marcados con el navegador web
                     predeterminado, sin la ventana; un Tilmora en ejecución lo
                     hace con sus marcas
  --site NOMBRE      busca en este sitio en lugar de en los marcados; NOMBRE es
                     la clave de configuración o el título de un sitio, en
                     mayúsculas o minúsculas; puede repetirse
  --help             muestra esta ayuda y sale
  --version          muestra la versión y sale

Una consulta cuya primera palabra es una palabra clave de la configuración
busca en los sitios de esa palabra clave. --search termina con el estado 0
cuando cada sitio se ha entregado al navegador, 1 si hay un fallo y 2 si el uso
es incorrecto. Un segundo inicio muestra la ventana del Tilmora en ejecución.
Todo lo demás se elige en la ventana; man tilmora enumera sus atajos de
teclado (en inglés).
</translation>
    </message>
    <message>
        <source>tilmora: no search site is named &apos;%1&apos;</source>
        <translation>tilmora: ningún sitio de búsqueda se llama «%1»</translation>
    </message>
</context>
<context>
    <name>DesktopBus</name>
    <message>
        <source>tilmora: the running Tilmora is searching already; try again when it is done</source>
        <translation>tilmora: el Tilmora en ejecución ya está buscando; vuelva a intentarlo cuando termine</translation>
    </message>
    <message>
        <source>tilmora: the running Tilmora does not answer; starting on its own</source>
        <translation>tilmora: el Tilmora en ejecución no responde; se inicia por separado</translation>
    </message>
</context>
<context>
    <name>DesktopSearch</name>
    <message>
        <source>Search %1 for ‘%2’</source>
        <translation>Buscar «%2» en %1</translation>
    </message>
    <message>
        <source>Search the ticked sites for ‘%1’</source>
        <translation>Buscar «%1» en los sitios marcados</translation>
    </message>
    <message>
        <source>No search site is ticked.</source>
        <translation>No hay ningún sitio de búsqueda marcado.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>tilmora: the windows could not be opened (Qt&apos;s Windows platform did not start). Reinstall Tilmora.</source>
        <translation>tilmora: no se pudieron abrir las ventanas (no se inició la plataforma Windows de Qt). Vuelva a instalar Tilmora.</translation>
    </message>
    <message>
        <source>%1 not set</source>
        <translation>%1 sin definir</translation>
    </message>
    <message>
        <source>tilmora: no graphical display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set). Start Tilmora from your desktop, or over ssh with X forwarding (ssh -X).</source>
        <translation>tilmora: no hay ninguna pantalla gráfica en la que abrir la ventana (no está definida ni DISPLAY ni WAYLAND_DISPLAY). Inicie Tilmora desde su escritorio o a través de ssh con reenvío de X (ssh -X).</translation>
    </message>
    <message>
        <source>tilmora: no graphical display to open the window on (no display platform could start with %1, %2, %3). Start Tilmora from your desktop, or over ssh with X forwarding (ssh -X).</source>
        <translation>tilmora: no hay ninguna pantalla gráfica en la que abrir la ventana (ninguna plataforma de pantalla pudo iniciarse con %1, %2, %3). Inicie Tilmora desde su escritorio o a través de ssh con reenvío de X (ssh -X).</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Please enter a search query in the search field.</source>
        <translation>Introduzca un término de búsqueda en el campo de búsqueda.</translation>
    </message>
    <message>
        <source>The search query contains a character that cannot be passed to the browser.</source>
        <translation>El término de búsqueda contiene un carácter que no se puede pasar al navegador.</translation>
    </message>
    <message>
        <source>Please select at least one search site.</source>
        <translation>Seleccione al menos un sitio de búsqueda.</translation>
    </message>
    <message>
        <source>Unable to open URL. Install browser first!</source>
        <translation>No se puede abrir la dirección. ¡Instale primero un navegador!</translation>
    </message>
    <message>
        <source>Unable to open URL. The browser &quot;%1&quot; could not be started: it is not the desktop entry of an installed program.</source>
        <translation>No se puede abrir la dirección. No se pudo iniciar el navegador «%1»: no es la entrada de escritorio de un programa instalado.</translation>
    </message>
    <message>
        <source>Unable to open URL. The browser &quot;%1&quot; could not be started: %2.</source>
        <translation>No se puede abrir la dirección. No se pudo iniciar el navegador «%1»: %2.</translation>
    </message>
    <message>
        <source>Unable to open URL. The program &quot;%1&quot; could not be started: %2.</source>
        <translation>No se puede abrir la dirección. No se pudo iniciar el programa «%1»: %2.</translation>
    </message>
    <message>
        <source>Unable to open URL. The search address is longer than the system allows.</source>
        <translation>No se puede abrir la dirección. La dirección de búsqueda es más larga de lo que permite el sistema.</translation>
    </message>
    <message>
        <source>Unable to open URL. The desktop&apos;s list of programs cannot be read: reading &quot;%1&quot; does not end. A link in it may lead back into it.</source>
        <translation>No se puede abrir la dirección. No se puede leer la lista de programas del escritorio: la lectura de «%1» no termina. Puede que un enlace dentro de ella lleve de vuelta a ella.</translation>
    </message>
    <message>
        <source>The keyword &quot;%1&quot; is left out: &quot;%2&quot; is not the name of a search site.</source>
        <translation>Se omite la palabra clave «%1»: «%2» no es el nombre de un sitio de búsqueda.</translation>
    </message>
</context>
<context>
    <name>Howto</name>
    <message>
        <source>1. Enter Lego set number, set name, phrase, or keyword into the search box.</source>
        <translation>1. Introduzca un número de set de Lego, un nombre de set, una frase o una palabra clave en el cuadro de búsqueda.</translation>
    </message>
    <message>
        <source>2. Click which websites you would like to include in your search.</source>
        <translation>2. Haga clic en los sitios web que desee incluir en la búsqueda.</translation>
    </message>
    <message>
        <source>3. Hit &apos;Enter&apos; or click the &apos;Search&apos; button.</source>
        <translation>3. Pulse Intro o haga clic en el botón «Buscar».</translation>
    </message>
    <message>
        <source>4. A browser window will open for each website you chose and display results.</source>
        <translation>4. Se abrirá una ventana del navegador con los resultados por cada sitio web elegido.</translation>
    </message>
    <message>
        <source>To save your search settings, use &quot;Save Current Settings&quot; in the File Menu.</source>
        <translation>Para guardar su configuración de búsqueda, use «Guardar configuración actual» en el menú Archivo.</translation>
    </message>
    <message>
        <source>To load default settings, use &quot;Load Default Settings&quot; in the File Menu.</source>
        <translation>Para cargar la configuración predeterminada, use «Cargar configuración predeterminada» en el menú Archivo.</translation>
    </message>
    <message>
        <source>Tilmora - Howto</source>
        <translation>Tilmora - Instrucciones</translation>
    </message>
</context>
<context>
    <name>PopupProcess</name>
    <message>
        <source>Unable to open the quick-search popup: its program %1 could not be started (%2).</source>
        <translation>No se puede abrir la ventana de búsqueda rápida: no se pudo iniciar su programa %1 (%2).</translation>
    </message>
    <message>
        <source>Unable to open the quick-search popup: its program %1 ended before its window opened.</source>
        <translation>No se puede abrir la ventana de búsqueda rápida: su programa %1 terminó antes de que se abriera su ventana.</translation>
    </message>
    <message>
        <source>The quick-search popup is not installed. Install the package tilmora-quicksearch to use it.</source>
        <translation>La ventana de búsqueda rápida no está instalada. Instale el paquete tilmora-quicksearch para usarla.</translation>
    </message>
</context>
<context>
    <name>PopupUnavailable</name>
    <message>
        <source>The quick-search popup is not part of this build of Tilmora for Windows. Tick one or more sites to search them in your web browser.</source>
        <translation>La ventana de búsqueda rápida no forma parte de esta versión de Tilmora para Windows. Marque uno o más sitios para buscar en ellos con su navegador web.</translation>
    </message>
    <message>
        <source>The quick-search popup is not part of this build of Tilmora for Windows.</source>
        <translation>La ventana de búsqueda rápida no forma parte de esta versión de Tilmora para Windows.</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>The settings could not be saved to %1: the folder %2 cannot be written to.</source>
        <translation>No se pudo guardar la configuración en %1: no se puede escribir en la carpeta %2.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2 is a file, not a folder.</source>
        <translation>No se pudo guardar la configuración en %1: %2 es un archivo, no una carpeta.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: it is a folder, not a file.</source>
        <translation>No se pudo guardar la configuración en %1: es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: it is not an ordinary file.</source>
        <translation>No se pudo guardar la configuración en %1: no es un archivo normal.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file cannot be read.</source>
        <translation>No se pudo guardar la configuración en %1: no se puede leer el archivo.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file is read-only.</source>
        <translation>No se pudo guardar la configuración en %1: el archivo es de solo lectura.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file cannot be written to.</source>
        <translation>No se pudo guardar la configuración en %1: no se puede escribir en el archivo.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file is larger than 1 MiB.</source>
        <translation>No se pudo guardar la configuración en %1: el archivo ocupa más de 1 MiB.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the settings would make it larger than 1 MiB.</source>
        <translation>No se pudo guardar la configuración en %1: con la configuración ocuparía más de 1 MiB.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the disk is full.</source>
        <translation>No se pudo guardar la configuración en %1: el disco está lleno.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: another Tilmora is saving its settings.</source>
        <translation>No se pudo guardar la configuración en %1: otro Tilmora está guardando su configuración.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2 is in the way.</source>
        <translation>No se pudo guardar la configuración en %1: %2 lo impide.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>No se pudo guardar la configuración en %1: %2.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2 is a link made by another user, which Tilmora does not follow.</source>
        <translation>No se pudo guardar la configuración en %1: %2 es un enlace creado por otro usuario, y Tilmora no lo sigue.</translation>
    </message>
</context>
<context>
    <name>SiteProblem</name>
    <message>
        <source>The name is empty.</source>
        <translation>El nombre está vacío.</translation>
    </message>
    <message>
        <source>The name may not hold =, [ or ].</source>
        <translation>El nombre no puede contener =, [ ni ].</translation>
    </message>
    <message>
        <source>The name may not start with ;.</source>
        <translation>El nombre no puede empezar por ;.</translation>
    </message>
    <message>
        <source>Another site has this name.</source>
        <translation>Otro sitio tiene este nombre.</translation>
    </message>
    <message>
        <source>This name belongs to another setting.</source>
        <translation>Este nombre pertenece a otro ajuste.</translation>
    </message>
    <message>
        <source>The address is empty.</source>
        <translation>La dirección está vacía.</translation>
    </message>
    <message>
        <source>The address must start with http:// or https://.</source>
        <translation>La dirección debe empezar por http:// o https://.</translation>
    </message>
    <message>
        <source>The address names no host.</source>
        <translation>La dirección no indica ningún servidor.</translation>
    </message>
    <message>
        <source>The address may hold %s only once.</source>
        <translation>La dirección solo puede contener %s una vez.</translation>
    </message>
    <message>
        <source>The name or the address holds a control character.</source>
        <translation>El nombre o la dirección contiene un carácter de control.</translation>
    </message>
    <message>
        <source>These lines of the site list in %1 were left out:</source>
        <translation>Se omitieron estas líneas de la lista de sitios de %1:</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Tilmora</source>
        <translation>Acerca de Tilmora</translation>
    </message>
    <message>
        <source>© 2026 Tilmora developers</source>
        <translation>© 2026 El equipo de Tilmora</translation>
    </message>
    <message>
        <source>Tilmora icon</source>
        <translation>Icono de Tilmora</translation>
    </message>
    <message>
        <source>Tilmora - Easter Egg</source>
        <translation>Tilmora - Huevo de Pascua</translation>
    </message>
    <message>
        <source>There are no Easter Eggs in this program!!!</source>
        <translation>¡¡¡En este programa no hay huevos de Pascua!!!</translation>
    </message>
    <message>
        <source>Tilmora version %1</source>
        <translation>Tilmora versión %1</translation>
    </message>
</context>
<context>
    <name>frmPopup</name>
    <message>
        <source>Tilmora - Lugnet Set Popup</source>
        <translation>Tilmora - Búsqueda rápida de sets en Lugnet</translation>
    </message>
    <message>
        <source>Lugnet set quick search</source>
        <translation>Búsqueda rápida de sets en Lugnet</translation>
    </message>
</context>
<context>
    <name>frmSites</name>
    <message>
        <source>Sites</source>
        <translation>Sitios</translation>
    </message>
    <message>
        <source>One site a row: its name, and its address with %s where the search query goes. The sites are searched in this order.</source>
        <translation>Un sitio por fila: su nombre y su dirección, con %s donde va el término de búsqueda. Los sitios se buscan en este orden.</translation>
    </message>
    <message>
        <source>&amp;Add a site</source>
        <translation>&amp;Añadir un sitio</translation>
    </message>
    <message>
        <source>&amp;Restore the built-in sites</source>
        <translation>&amp;Restaurar los sitios integrados</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Name of site %1</source>
        <translation>Nombre del sitio %1</translation>
    </message>
    <message>
        <source>Address of site %1</source>
        <translation>Dirección del sitio %1</translation>
    </message>
    <message>
        <source>Move site %1 up</source>
        <translation>Subir el sitio %1</translation>
    </message>
    <message>
        <source>Move site %1 down</source>
        <translation>Bajar el sitio %1</translation>
    </message>
    <message>
        <source>Remove site %1</source>
        <translation>Quitar el sitio %1</translation>
    </message>
    <message>
        <source>Its keywords, separated by blanks or commas, typed before a query search this site alone; a word on several rows searches those sites.</source>
        <translation>Sus palabras clave, separadas por espacios o comas, escritas antes del término de búsqueda, buscan solo en este sitio; una palabra en varias filas busca en esos sitios.</translation>
    </message>
    <message>
        <source>Keywords of site %1</source>
        <translation>Palabras clave del sitio %1</translation>
    </message>
    <message>
        <source>A keyword may not hold =, [ or ], nor start with ;, and commas alone are no keyword.</source>
        <translation>Una palabra clave no puede contener =, [ ni ], ni empezar por ;, y las comas solas no son una palabra clave.</translation>
    </message>
</context>
<context>
    <name>frmTilmora</name>
    <message>
        <source>Search Site(s)</source>
        <translation>Sitios de búsqueda</translation>
    </message>
    <message>
        <source>Enter search query here:</source>
        <translation>Término de búsqueda:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Minimize while searching</source>
        <translation>&amp;Minimizar al buscar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Load &amp;Default Settings</source>
        <translation>Cargar configuración &amp;predeterminada</translation>
    </message>
    <message>
        <source>Load &amp;Custom Settings</source>
        <translation>Cargar configuración pe&amp;rsonalizada</translation>
    </message>
    <message>
        <source>&amp;Save Current Settings</source>
        <translation>&amp;Guardar configuración actual</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Ch&amp;eck all Search Sites</source>
        <translation>&amp;Marcar todos los sitios</translation>
    </message>
    <message>
        <source>&amp;Uncheck all Search Sites</source>
        <translation>&amp;Desmarcar todos los sitios</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Howto...</source>
        <translation>&amp;Instrucciones...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Do you want to save your current settings?</source>
        <translation>¿Desea guardar su configuración actual?</translation>
    </message>
    <message>
        <source>&amp;Sites...</source>
        <translation>&amp;Sitios...</translation>
    </message>
</context>
<context>
    <name>frmwarning</name>
    <message>
        <source>Tilmora - Alert!</source>
        <translation>Tilmora - ¡Atención!</translation>
    </message>
    <message>
        <source>A browser window will open for EACH search site you checked.</source>
        <translation>Se abrirá una ventana del navegador por CADA sitio de búsqueda marcado.</translation>
    </message>
    <message>
        <source>Are you sure you want to continue?</source>
        <translation>¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>In the future, do not show this warning</source>
        <translation>No volver a mostrar esta advertencia</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
</TS>
