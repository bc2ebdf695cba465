<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>tilmora: unexpected argument &apos;%1&apos;</source>
        <translation>tilmora&#xa0;: argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>tilmora: unrecognized option &apos;%1&apos;</source>
        <translation>tilmora&#xa0;: option non reconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>tilmora: option &apos;%1&apos; requires an argument</source>
        <translation>tilmora&#xa0;: l’option «&#xa0;%1&#xa0;» nécessite un argument</translation>
    </message>
    <message>
        <source>tilmora: option &apos;--site&apos; needs &apos;--search&apos;</source>
        <translation>tilmora&#xa0;: l’option «&#xa0;--site&#xa0;» nécessite «&#xa0;--search&#xa0;»</translation>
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
        <translation>Utilisation&#xa0;: tilmora [OPTION]
Cherche un numéro, un nom ou un mot-clé de set sur les sites de collectionneurs de
briques&#xa0;: saisissez-le, cochez les sites et appuyez sur Entrée, et Tilmora ouvre le
navigateur web par défaut une fois pour chaque site coché.

  --search REQUÊTE  chercher REQUÊTE sur les sites cochés dans le navigateur web
                    par défaut, sans la fenêtre&#xa0;; un Tilmora en cours le fait
                    avec ses cases cochées
  --site NOM        chercher sur ce site au lieu des sites cochés&#xa0;; NOM est la
                    clé de réglage ou le libellé d’un site, casse indifférente&#xa0;;
                    peut être répété
  --help            afficher cette aide et quitter
  --version         afficher la version et quitter

Une requête dont le premier mot est un mot-clé des réglages cherche sur les sites
de ce mot-clé. --search se termine avec le code 0 quand chaque site a été confié
au navigateur, 1 en cas d’échec et 2 en cas de mauvaise utilisation. Un second
lancement affiche la fenêtre du Tilmora en cours. Tout le reste se choisit dans la
fenêtre&#xa0;; man tilmora liste ses raccourcis clavier (en anglais).
</translation>
    </message>
    <message>
        <source>tilmora: write error: %1</source>
        <translation>tilmora&#xa0;: erreur d’écriture&#xa0;: %1</translation>
    </message>
    <message>
        <source>tilmora: no search site is named &apos;%1&apos;</source>
        <translation>tilmora&#xa0;: aucun site de recherche ne s’appelle «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>DesktopBus</name>
    <message>
        <source>tilmora: the running Tilmora does not answer; starting on its own</source>
        <translation>tilmora&#xa0;: le Tilmora en cours ne répond pas&#xa0;; démarrage d’une instance à part</translation>
    </message>
    <message>
        <source>tilmora: the running Tilmora is searching already; try again when it is done</source>
        <translation>tilmora&#xa0;: le Tilmora en cours cherche déjà&#xa0;; réessayez quand il aura fini</translation>
    </message>
</context>
<context>
    <name>DesktopSearch</name>
    <message>
        <source>Search %1 for ‘%2’</source>
        <translation>Chercher «&#xa0;%2&#xa0;» sur %1</translation>
    </message>
    <message>
        <source>Search the ticked sites for ‘%1’</source>
        <translation>Chercher «&#xa0;%1&#xa0;» sur les sites cochés</translation>
    </message>
    <message>
        <source>No search site is ticked.</source>
        <translation>Aucun site de recherche n’est coché.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>tilmora: the windows could not be opened (Qt&apos;s Windows platform did not start). Reinstall Tilmora.</source>
        <translation>tilmora : impossible d&apos;ouvrir les fenêtres (la plateforme Windows de Qt n&apos;a pas démarré). Réinstallez Tilmora.</translation>
    </message>
    <message>
        <source>%1 not set</source>
        <translation>%1 non défini</translation>
    </message>
    <message>
        <source>tilmora: no graphical display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set). Start Tilmora from your desktop, or over ssh with X forwarding (ssh -X).</source>
        <translation>tilmora&#xa0;: aucun affichage graphique sur lequel ouvrir la fenêtre (ni DISPLAY ni WAYLAND_DISPLAY n’est défini). Lancez Tilmora depuis votre bureau, ou via ssh avec le transfert X (ssh -X).</translation>
    </message>
    <message>
        <source>tilmora: no graphical display to open the window on (no display platform could start with %1, %2, %3). Start Tilmora from your desktop, or over ssh with X forwarding (ssh -X).</source>
        <translation>tilmora&#xa0;: aucun affichage graphique sur lequel ouvrir la fenêtre (aucune plateforme d’affichage n’a pu démarrer avec %1, %2, %3). Lancez Tilmora depuis votre bureau, ou via ssh avec le transfert X (ssh -X).</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Please enter a search query in the search field.</source>
        <translation>Veuillez saisir une recherche dans le champ de recherche.</translation>
    </message>
    <message>
        <source>The search query contains a character that cannot be passed to the browser.</source>
        <translation>La recherche contient un caractère qui ne peut pas être transmis au navigateur.</translation>
    </message>
    <message>
        <source>Please select at least one search site.</source>
        <translation>Veuillez sélectionner au moins un site de recherche.</translation>
    </message>
    <message>
        <source>Unable to open URL. Install browser first!</source>
        <translation>Impossible d’ouvrir l’adresse. Installez d’abord un navigateur&#xa0;!</translation>
    </message>
    <message>
        <source>Unable to open URL. The browser &quot;%1&quot; could not be started: it is not the desktop entry of an installed program.</source>
        <translation>Impossible d’ouvrir l’adresse. Le navigateur «&#xa0;%1&#xa0;» n’a pas pu être lancé&#xa0;: ce n’est pas l’entrée de bureau d’un programme installé.</translation>
    </message>
    <message>
        <source>Unable to open URL. The browser &quot;%1&quot; could not be started: %2.</source>
        <translation>Impossible d’ouvrir l’adresse. Le navigateur «&#xa0;%1&#xa0;» n’a pas pu être lancé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Unable to open URL. The program &quot;%1&quot; could not be started: %2.</source>
        <translation>Impossible d’ouvrir l’adresse. Le programme «&#xa0;%1&#xa0;» n’a pas pu être lancé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Unable to open URL. The search address is longer than the system allows.</source>
        <translation>Impossible d’ouvrir l’adresse. L’adresse de recherche est plus longue que ce que le système permet.</translation>
    </message>
    <message>
        <source>Unable to open URL. The desktop&apos;s list of programs cannot be read: reading &quot;%1&quot; does not end. A link in it may lead back into it.</source>
        <translation>Impossible d’ouvrir l’adresse. La liste des programmes du bureau est illisible&#xa0;: la lecture de «&#xa0;%1&#xa0;» ne se termine pas. Un lien qu’il contient ramène peut-être vers lui-même.</translation>
    </message>
    <message>
        <source>The keyword &quot;%1&quot; is left out: &quot;%2&quot; is not the name of a search site.</source>
        <translation>Le mot-clé «&#xa0;%1&#xa0;» est ignoré&#xa0;: «&#xa0;%2&#xa0;» n’est pas le nom d’un site de recherche.</translation>
    </message>
</context>
<context>
    <name>Howto</name>
    <message>
        <source>1. Enter Lego set number, set name, phrase, or keyword into the search box.</source>
        <translation>1. Saisissez un numéro de set Lego, un nom de set, une expression ou un mot-clé dans le champ de recherche.</translation>
    </message>
    <message>
        <source>2. Click which websites you would like to include in your search.</source>
        <translation>2. Cochez les sites web à inclure dans votre recherche.</translation>
    </message>
    <message>
        <source>3. Hit &apos;Enter&apos; or click the &apos;Search&apos; button.</source>
        <translation>3. Appuyez sur Entrée ou cliquez sur le bouton «&#xa0;Rechercher&#xa0;».</translation>
    </message>
    <message>
        <source>4. A browser window will open for each website you chose and display results.</source>
        <translation>4. Une fenêtre de navigateur s’ouvre pour chaque site choisi et affiche les résultats.</translation>
    </message>
    <message>
        <source>To save your search settings, use &quot;Save Current Settings&quot; in the File Menu.</source>
        <translation>Pour enregistrer vos paramètres de recherche, utilisez «&#xa0;Enregistrer les paramètres actuels&#xa0;» dans le menu Fichier.</translation>
    </message>
    <message>
        <source>To load default settings, use &quot;Load Default Settings&quot; in the File Menu.</source>
        <translation>Pour charger les paramètres par défaut, utilisez «&#xa0;Charger les paramètres par défaut&#xa0;» dans le menu Fichier.</translation>
    </message>
    <message>
        <source>Tilmora - Howto</source>
        <translation>Tilmora - Mode d’emploi</translation>
    </message>
</context>
<context>
    <name>PopupProcess</name>
    <message>
        <source>Unable to open the quick-search popup: its program %1 could not be started (%2).</source>
        <translation>Impossible d’ouvrir la fenêtre de recherche rapide&#xa0;: son programme %1 n’a pas pu être lancé (%2).</translation>
    </message>
    <message>
        <source>Unable to open the quick-search popup: its program %1 ended before its window opened.</source>
        <translation>Impossible d’ouvrir la fenêtre de recherche rapide&#xa0;: son programme %1 s’est arrêté avant l’ouverture de sa fenêtre.</translation>
    </message>
    <message>
        <source>The quick-search popup is not installed. Install the package tilmora-quicksearch to use it.</source>
        <translation>La fenêtre de recherche rapide n’est pas installée. Installez le paquet tilmora-quicksearch pour l’utiliser.</translation>
    </message>
</context>
<context>
    <name>PopupUnavailable</name>
    <message>
        <source>The quick-search popup is not part of this build of Tilmora for Windows. Tick one or more sites to search them in your web browser.</source>
        <translation>La fenêtre de recherche rapide ne fait pas partie de cette version de Tilmora pour Windows. Cochez un ou plusieurs sites pour les rechercher dans votre navigateur web.</translation>
    </message>
    <message>
        <source>The quick-search popup is not part of this build of Tilmora for Windows.</source>
        <translation>La fenêtre de recherche rapide ne fait pas partie de cette version de Tilmora pour Windows.</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>The settings could not be saved to %1: the folder %2 cannot be written to.</source>
        <translation>Les paramètres n’ont pas pu être enregistrés dans %1&#xa0;: le dossier %2 n’est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2 is a file, not a folder.</source>
        <translation>Les paramètres n’ont pas pu être enregistrés dans %1&#xa0;: %2 est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: it is a folder, not a file.</source>
        <translation>Les paramètres n’ont pas pu être enregistrés dans %1&#xa0;: c’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: it is not an ordinary file.</source>
        <translation>Les paramètres n’ont pas pu être enregistrés dans %1&#xa0;: ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file cannot be read.</source>
        <translation>Les paramètres n’ont pas pu être enregistrés dans %1&#xa0;: le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file is read-only.</source>
        <translation>Les paramètres n’ont pas pu être enregistrés dans %1&#xa0;: le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file cannot be written to.</source>
        <translation>Les paramètres n’ont pas pu être enregistrés dans %1&#xa0;: le fichier n’est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file is larger than 1 MiB.</source>
        <translation>Les paramètres n’ont pas pu être enregistrés dans %1&#xa0;: le fichier dépasse 1 Mio.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the settings would make it larger than 1 MiB.</source>
        <translation>Les paramètres n’ont pas pu être enregistrés dans %1&#xa0;: le fichier dépasserait 1 Mio.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the disk is full.</source>
        <translation>Les paramètres n’ont pas pu être enregistrés dans %1&#xa0;: le disque est plein.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: another Tilmora is saving its settings.</source>
        <translation>Les paramètres n’ont pas pu être enregistrés dans %1&#xa0;: un autre Tilmora est en train d’enregistrer ses paramètres.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2 is in the way.</source>
        <translation>Les paramètres n’ont pas pu être enregistrés dans %1&#xa0;: %2 gêne l’enregistrement.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Les paramètres n’ont pas pu être enregistrés dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2 is a link made by another user, which Tilmora does not follow.</source>
        <translation>Les paramètres n’ont pas pu être enregistrés dans %1&#xa0;: %2 est un lien créé par un autre utilisateur, que Tilmora ne suit pas.</translation>
    </message>
</context>
<context>
    <name>SiteProblem</name>
    <message>
        <source>The name is empty.</source>
        <translation>Le nom est vide.</translation>
    </message>
    <message>
        <source>The name may not hold =, [ or ].</source>
        <translation>Le nom ne peut pas contenir =, [ ou ].</translation>
    </message>
    <message>
        <source>The name may not start with ;.</source>
        <translation>Le nom ne peut pas commencer par ;.</translation>
    </message>
    <message>
        <source>Another site has this name.</source>
        <translation>Un autre site porte ce nom.</translation>
    </message>
    <message>
        <source>This name belongs to another setting.</source>
        <translation>Ce nom appartient à un autre réglage.</translation>
    </message>
    <message>
        <source>The address is empty.</source>
        <translation>L’adresse est vide.</translation>
    </message>
    <message>
        <source>The address must start with http:// or https://.</source>
        <translation>L’adresse doit commencer par http:// ou https://.</translation>
    </message>
    <message>
        <source>The address names no host.</source>
        <translation>L’adresse ne nomme aucun hôte.</translation>
    </message>
    <message>
        <source>The address may hold %s only once.</source>
        <translation>L’adresse ne peut contenir %s qu’une fois.</translation>
    </message>
    <message>
        <source>The name or the address holds a control character.</source>
        <translation>Le nom ou l’adresse contient un caractère de contrôle.</translation>
    </message>
    <message>
        <source>These lines of the site list in %1 were left out:</source>
        <translation>Ces lignes de la liste des sites dans %1 ont été ignorées :</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Tilmora</source>
        <translation>À propos de Tilmora</translation>
    </message>
    <message>
        <source>© 2026 Tilmora developers</source>
        <translation>© 2026 L’équipe Tilmora</translation>
    </message>
    <message>
        <source>Tilmora icon</source>
        <translation>Icône de Tilmora</translation>
    </message>
    <message>
        <source>Tilmora - Easter Egg</source>
        <translation>Tilmora - Œuf de Pâques</translation>
    </message>
    <message>
        <source>There are no Easter Eggs in this program!!!</source>
        <translation>Ce programme ne contient aucun œuf de Pâques&#xa0;!!!</translation>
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
        <translation>Tilmora - Recherche rapide de sets Lugnet</translation>
    </message>
    <message>
        <source>Lugnet set quick search</source>
        <translation>Recherche rapide de sets Lugnet</translation>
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
        <translation>Un site par ligne : son nom, et son adresse avec %s à la place de la recherche. Les sites sont interrogés dans cet ordre.</translation>
    </message>
    <message>
        <source>&amp;Add a site</source>
        <translation>&amp;Ajouter un site</translation>
    </message>
    <message>
        <source>&amp;Restore the built-in sites</source>
        <translation>&amp;Rétablir les sites intégrés</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Name of site %1</source>
        <translation>Nom du site %1</translation>
    </message>
    <message>
        <source>Address of site %1</source>
        <translation>Adresse du site %1</translation>
    </message>
    <message>
        <source>Move site %1 up</source>
        <translation>Monter le site %1</translation>
    </message>
    <message>
        <source>Move site %1 down</source>
        <translation>Descendre le site %1</translation>
    </message>
    <message>
        <source>Remove site %1</source>
        <translation>Supprimer le site %1</translation>
    </message>
    <message>
        <source>Its keywords, separated by blanks or commas, typed before a query search this site alone; a word on several rows searches those sites.</source>
        <translation>Ses mots-clés, séparés par des espaces ou des virgules, tapés avant une recherche, n’interrogent que ce site ; un mot sur plusieurs lignes interroge ces sites.</translation>
    </message>
    <message>
        <source>Keywords of site %1</source>
        <translation>Mots-clés du site %1</translation>
    </message>
    <message>
        <source>A keyword may not hold =, [ or ], nor start with ;, and commas alone are no keyword.</source>
        <translation>Un mot-clé ne peut contenir ni =, ni [, ni ], ni commencer par ;, et des virgules seules ne sont pas un mot-clé.</translation>
    </message>
</context>
<context>
    <name>frmTilmora</name>
    <message>
        <source>Search Site(s)</source>
        <translation>Site(s) de recherche</translation>
    </message>
    <message>
        <source>Enter search query here:</source>
        <translation>Saisissez votre recherche ici&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>&amp;Minimize while searching</source>
        <translation>Réd&amp;uire pendant la recherche</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Load &amp;Default Settings</source>
        <translation>Charger les paramètres par &amp;défaut</translation>
    </message>
    <message>
        <source>Load &amp;Custom Settings</source>
        <translation>Charger les paramètres &amp;personnalisés</translation>
    </message>
    <message>
        <source>&amp;Save Current Settings</source>
        <translation>&amp;Enregistrer les paramètres actuels</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Ch&amp;eck all Search Sites</source>
        <translation>&amp;Cocher tous les sites de recherche</translation>
    </message>
    <message>
        <source>&amp;Uncheck all Search Sites</source>
        <translation>&amp;Décocher tous les sites de recherche</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Howto...</source>
        <translation>&amp;Mode d’emploi...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Do you want to save your current settings?</source>
        <translation>Voulez-vous enregistrer vos paramètres actuels&#xa0;?</translation>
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
        <translation>Tilmora - Attention&#xa0;!</translation>
    </message>
    <message>
        <source>A browser window will open for EACH search site you checked.</source>
        <translation>Une fenêtre de navigateur s’ouvrira pour CHAQUE site de recherche coché.</translation>
    </message>
    <message>
        <source>Are you sure you want to continue?</source>
        <translation>Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>In the future, do not show this warning</source>
        <translation>À l’avenir, ne plus afficher cet avertissement</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
</TS>
