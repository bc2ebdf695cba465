<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>tilmora: unexpected argument &apos;%1&apos;</source>
        <translation>tilmora: 予期しない引数「%1」です</translation>
    </message>
    <message>
        <source>tilmora: unrecognized option &apos;%1&apos;</source>
        <translation>tilmora: 認識できないオプション「%1」です</translation>
    </message>
    <message>
        <source>tilmora: write error: %1</source>
        <translation>tilmora: 書き込みエラー: %1</translation>
    </message>
    <message>
        <source>tilmora: option &apos;%1&apos; requires an argument</source>
        <translation>tilmora: オプション「%1」には引数が必要です</translation>
    </message>
    <message>
        <source>tilmora: option &apos;--site&apos; needs &apos;--search&apos;</source>
        <translation>tilmora: オプション「--site」には「--search」が必要です</translation>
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
        <translation>使い方: tilmora [オプション]
ブロック玩具のコレクター向けサイトで、セット番号・名前・キーワードを
検索します。入力してサイトにチェックを付け、Enter キーを押すと、
チェックしたサイトごとに既定のウェブブラウザーを 1 回ずつ開きます。

  --search 検索語  チェックしたサイトで検索語を既定のウェブブラウザーで
                   検索します (ウィンドウなし)。実行中の Tilmora があれば、
                   そのチェックで検索します
  --site 名前      チェックしたサイトの代わりにこのサイトを検索します。
                   名前はサイトの設定キーか表示名です (大文字と小文字は
                   区別しません)。繰り返し指定できます
  --help           このヘルプを表示して終了します
  --version        バージョンを表示して終了します

検索語の最初の単語が設定のキーワードであれば、そのキーワードのサイトを
検索します。--search は、すべてのサイトをブラウザーに渡せたときは
状態 0、失敗したときは 1、使い方が誤っているときは 2 で終了します。
2 回目の起動では、実行中の Tilmora のウィンドウを表示します。
その他はすべてウィンドウで選びます。キーボードショートカットは
man tilmora に記載されています (英語)。
</translation>
    </message>
    <message>
        <source>tilmora: no search site is named &apos;%1&apos;</source>
        <translation>tilmora: 「%1」という名前の検索サイトはありません</translation>
    </message>
</context>
<context>
    <name>DesktopBus</name>
    <message>
        <source>tilmora: the running Tilmora is searching already; try again when it is done</source>
        <translation>tilmora: 実行中の Tilmora は検索中です。終わってからもう一度お試しください</translation>
    </message>
    <message>
        <source>tilmora: the running Tilmora does not answer; starting on its own</source>
        <translation>tilmora: 実行中の Tilmora が応答しません。単独で起動します</translation>
    </message>
</context>
<context>
    <name>DesktopSearch</name>
    <message>
        <source>Search %1 for ‘%2’</source>
        <translation>%1 で「%2」を検索</translation>
    </message>
    <message>
        <source>Search the ticked sites for ‘%1’</source>
        <translation>チェックしたサイトで「%1」を検索</translation>
    </message>
    <message>
        <source>No search site is ticked.</source>
        <translation>チェックした検索サイトはありません。</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>tilmora: the windows could not be opened (Qt&apos;s Windows platform did not start). Reinstall Tilmora.</source>
        <translation>tilmora: ウィンドウを開けませんでした (Qt の Windows プラットフォームが起動しませんでした)。Tilmora を再インストールしてください。</translation>
    </message>
    <message>
        <source>%1 not set</source>
        <translation>%1 が未設定</translation>
    </message>
    <message>
        <source>tilmora: no graphical display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set). Start Tilmora from your desktop, or over ssh with X forwarding (ssh -X).</source>
        <translation>tilmora: ウィンドウを開くグラフィカルディスプレイがありません (DISPLAY も WAYLAND_DISPLAY も設定されていません)。デスクトップから、または X 転送を使う ssh (ssh -X) で Tilmora を起動してください。</translation>
    </message>
    <message>
        <source>tilmora: no graphical display to open the window on (no display platform could start with %1, %2, %3). Start Tilmora from your desktop, or over ssh with X forwarding (ssh -X).</source>
        <translation>tilmora: ウィンドウを開くグラフィカルディスプレイがありません (%1、%2、%3 ではどのディスプレイプラットフォームも起動できませんでした)。デスクトップから、または X 転送を使う ssh (ssh -X) で Tilmora を起動してください。</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Please enter a search query in the search field.</source>
        <translation>検索欄に検索語を入力してください。</translation>
    </message>
    <message>
        <source>The search query contains a character that cannot be passed to the browser.</source>
        <translation>検索語に、ブラウザーに渡せない文字が含まれています。</translation>
    </message>
    <message>
        <source>Please select at least one search site.</source>
        <translation>検索するサイトを 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Unable to open URL. Install browser first!</source>
        <translation>URL を開けません。先にブラウザーをインストールしてください。</translation>
    </message>
    <message>
        <source>Unable to open URL. The browser &quot;%1&quot; could not be started: it is not the desktop entry of an installed program.</source>
        <translation>URL を開けません。ブラウザー「%1」を起動できませんでした: インストールされているプログラムのデスクトップエントリではありません。</translation>
    </message>
    <message>
        <source>Unable to open URL. The browser &quot;%1&quot; could not be started: %2.</source>
        <translation>URL を開けません。ブラウザー「%1」を起動できませんでした: %2。</translation>
    </message>
    <message>
        <source>Unable to open URL. The program &quot;%1&quot; could not be started: %2.</source>
        <translation>URL を開けません。プログラム「%1」を起動できませんでした: %2。</translation>
    </message>
    <message>
        <source>Unable to open URL. The search address is longer than the system allows.</source>
        <translation>URL を開けません。検索アドレスがシステムの上限より長くなっています。</translation>
    </message>
    <message>
        <source>Unable to open URL. The desktop&apos;s list of programs cannot be read: reading &quot;%1&quot; does not end. A link in it may lead back into it.</source>
        <translation>URL を開けません。デスクトップのプログラム一覧を読み取れません: 「%1」の読み取りが終わりません。その中のリンクがそのフォルダー自体を指している可能性があります。</translation>
    </message>
    <message>
        <source>The keyword &quot;%1&quot; is left out: &quot;%2&quot; is not the name of a search site.</source>
        <translation>キーワード「%1」は使われません。「%2」は検索サイトの名前ではありません。</translation>
    </message>
</context>
<context>
    <name>Howto</name>
    <message>
        <source>1. Enter Lego set number, set name, phrase, or keyword into the search box.</source>
        <translation>1. Lego のセット番号、セット名、語句、またはキーワードを検索欄に入力します。</translation>
    </message>
    <message>
        <source>2. Click which websites you would like to include in your search.</source>
        <translation>2. 検索に含めたいウェブサイトをクリックします。</translation>
    </message>
    <message>
        <source>3. Hit &apos;Enter&apos; or click the &apos;Search&apos; button.</source>
        <translation>3. Enter キーを押すか、[検索] ボタンをクリックします。</translation>
    </message>
    <message>
        <source>4. A browser window will open for each website you chose and display results.</source>
        <translation>4. 選んだウェブサイトごとにブラウザーのウィンドウが開き、結果が表示されます。</translation>
    </message>
    <message>
        <source>To save your search settings, use &quot;Save Current Settings&quot; in the File Menu.</source>
        <translation>検索設定を保存するには、[ファイル] メニューの [現在の設定を保存] を使います。</translation>
    </message>
    <message>
        <source>To load default settings, use &quot;Load Default Settings&quot; in the File Menu.</source>
        <translation>既定の設定を読み込むには、[ファイル] メニューの [既定の設定を読み込む] を使います。</translation>
    </message>
    <message>
        <source>Tilmora - Howto</source>
        <translation>Tilmora - 使い方</translation>
    </message>
</context>
<context>
    <name>PopupProcess</name>
    <message>
        <source>Unable to open the quick-search popup: its program %1 could not be started (%2).</source>
        <translation>クイック検索ポップアップを開けません: プログラム %1 を起動できませんでした (%2)。</translation>
    </message>
    <message>
        <source>Unable to open the quick-search popup: its program %1 ended before its window opened.</source>
        <translation>クイック検索ポップアップを開けません: プログラム %1 がウィンドウを開く前に終了しました。</translation>
    </message>
    <message>
        <source>The quick-search popup is not installed. Install the package tilmora-quicksearch to use it.</source>
        <translation>クイック検索ポップアップはインストールされていません。使うには tilmora-quicksearch パッケージをインストールしてください。</translation>
    </message>
</context>
<context>
    <name>PopupUnavailable</name>
    <message>
        <source>The quick-search popup is not part of this build of Tilmora for Windows. Tick one or more sites to search them in your web browser.</source>
        <translation>クイック検索ポップアップは、この Windows 版 Tilmora には含まれていません。サイトを 1 つ以上チェックして、ウェブブラウザーで検索してください。</translation>
    </message>
    <message>
        <source>The quick-search popup is not part of this build of Tilmora for Windows.</source>
        <translation>クイック検索ポップアップは、この Windows 版 Tilmora には含まれていません。</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>The settings could not be saved to %1: the folder %2 cannot be written to.</source>
        <translation>設定を %1 に保存できませんでした: フォルダー %2 に書き込めません。</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2 is a file, not a folder.</source>
        <translation>設定を %1 に保存できませんでした: %2 はフォルダーではなくファイルです。</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: it is a folder, not a file.</source>
        <translation>設定を %1 に保存できませんでした: ファイルではなくフォルダーです。</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: it is not an ordinary file.</source>
        <translation>設定を %1 に保存できませんでした: 通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file cannot be read.</source>
        <translation>設定を %1 に保存できませんでした: ファイルを読み込めません。</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file is read-only.</source>
        <translation>設定を %1 に保存できませんでした: ファイルは読み取り専用です。</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file cannot be written to.</source>
        <translation>設定を %1 に保存できませんでした: ファイルに書き込めません。</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the file is larger than 1 MiB.</source>
        <translation>設定を %1 に保存できませんでした: ファイルが 1 MiB を超えています。</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the settings would make it larger than 1 MiB.</source>
        <translation>設定を %1 に保存できませんでした: 設定を書き込むと 1 MiB を超えます。</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: the disk is full.</source>
        <translation>設定を %1 に保存できませんでした: ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: another Tilmora is saving its settings.</source>
        <translation>設定を %1 に保存できませんでした: 別の Tilmora が設定を保存しています。</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2 is in the way.</source>
        <translation>設定を %1 に保存できませんでした: %2 が妨げになっています。</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>設定を %1 に保存できませんでした: %2。</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2 is a link made by another user, which Tilmora does not follow.</source>
        <translation>設定を %1 に保存できませんでした: %2 は別のユーザーが作成したリンクのため、Tilmora はたどりません。</translation>
    </message>
</context>
<context>
    <name>SiteProblem</name>
    <message>
        <source>The name is empty.</source>
        <translation>名前が空です。</translation>
    </message>
    <message>
        <source>The name may not hold =, [ or ].</source>
        <translation>名前に =、[、] は使えません。</translation>
    </message>
    <message>
        <source>The name may not start with ;.</source>
        <translation>名前を ; で始めることはできません。</translation>
    </message>
    <message>
        <source>Another site has this name.</source>
        <translation>この名前は別のサイトで使われています。</translation>
    </message>
    <message>
        <source>This name belongs to another setting.</source>
        <translation>この名前は別の設定で使われています。</translation>
    </message>
    <message>
        <source>The address is empty.</source>
        <translation>アドレスが空です。</translation>
    </message>
    <message>
        <source>The address must start with http:// or https://.</source>
        <translation>アドレスは http:// または https:// で始めてください。</translation>
    </message>
    <message>
        <source>The address names no host.</source>
        <translation>アドレスにホスト名がありません。</translation>
    </message>
    <message>
        <source>The address may hold %s only once.</source>
        <translation>アドレスに %s は 1 回しか使えません。</translation>
    </message>
    <message>
        <source>The name or the address holds a control character.</source>
        <translation>名前またはアドレスに制御文字が含まれています。</translation>
    </message>
    <message>
        <source>These lines of the site list in %1 were left out:</source>
        <translation>%1 のサイト一覧の次の行は読み込まれませんでした:</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Tilmora</source>
        <translation>Tilmora について</translation>
    </message>
    <message>
        <source>© 2026 Tilmora developers</source>
        <translation>© 2026 Tilmora 開発者</translation>
    </message>
    <message>
        <source>Tilmora icon</source>
        <translation>Tilmora のアイコン</translation>
    </message>
    <message>
        <source>Tilmora - Easter Egg</source>
        <translation>Tilmora - イースターエッグ</translation>
    </message>
    <message>
        <source>There are no Easter Eggs in this program!!!</source>
        <translation>このプログラムにイースターエッグはありません!!!</translation>
    </message>
    <message>
        <source>Tilmora version %1</source>
        <translation>Tilmora バージョン %1</translation>
    </message>
</context>
<context>
    <name>frmPopup</name>
    <message>
        <source>Tilmora - Lugnet Set Popup</source>
        <translation>Tilmora - Lugnet セットクイック検索</translation>
    </message>
    <message>
        <source>Lugnet set quick search</source>
        <translation>Lugnet セットクイック検索</translation>
    </message>
</context>
<context>
    <name>frmSites</name>
    <message>
        <source>Sites</source>
        <translation>サイト</translation>
    </message>
    <message>
        <source>One site a row: its name, and its address with %s where the search query goes. The sites are searched in this order.</source>
        <translation>1 行に 1 サイトです。名前と、検索語が入る位置を %s で示したアドレスを入力してください。サイトはこの順に検索されます。</translation>
    </message>
    <message>
        <source>&amp;Add a site</source>
        <translation>サイトを追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Restore the built-in sites</source>
        <translation>組み込みのサイトに戻す(&amp;R)</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Name of site %1</source>
        <translation>サイト %1 の名前</translation>
    </message>
    <message>
        <source>Address of site %1</source>
        <translation>サイト %1 のアドレス</translation>
    </message>
    <message>
        <source>Move site %1 up</source>
        <translation>サイト %1 を上へ移動</translation>
    </message>
    <message>
        <source>Move site %1 down</source>
        <translation>サイト %1 を下へ移動</translation>
    </message>
    <message>
        <source>Remove site %1</source>
        <translation>サイト %1 を削除</translation>
    </message>
    <message>
        <source>Its keywords, separated by blanks or commas, typed before a query search this site alone; a word on several rows searches those sites.</source>
        <translation>キーワードは空白またはコンマで区切ります。検索語の前に入力すると、このサイトだけを検索します。複数の行にある語は、それらのサイトを検索します。</translation>
    </message>
    <message>
        <source>Keywords of site %1</source>
        <translation>サイト %1 のキーワード</translation>
    </message>
    <message>
        <source>A keyword may not hold =, [ or ], nor start with ;, and commas alone are no keyword.</source>
        <translation>キーワードには =、[、] を含めることはできず、; で始めることもできません。また、コンマだけではキーワードになりません。</translation>
    </message>
</context>
<context>
    <name>frmTilmora</name>
    <message>
        <source>Search Site(s)</source>
        <translation>検索サイト</translation>
    </message>
    <message>
        <source>Enter search query here:</source>
        <translation>検索語を入力してください:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>検索(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Minimize while searching</source>
        <translation>検索中は最小化する(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Load &amp;Default Settings</source>
        <translation>既定の設定を読み込む(&amp;D)</translation>
    </message>
    <message>
        <source>Load &amp;Custom Settings</source>
        <translation>カスタム設定を読み込む(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save Current Settings</source>
        <translation>現在の設定を保存(&amp;S)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Ch&amp;eck all Search Sites</source>
        <translation>すべての検索サイトにチェック(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Uncheck all Search Sites</source>
        <translation>すべての検索サイトのチェックを外す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Howto...</source>
        <translation>使い方(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>Do you want to save your current settings?</source>
        <translation>現在の設定を保存しますか？</translation>
    </message>
    <message>
        <source>&amp;Sites...</source>
        <translation>サイト(&amp;S)...</translation>
    </message>
</context>
<context>
    <name>frmwarning</name>
    <message>
        <source>Tilmora - Alert!</source>
        <translation>Tilmora - 警告</translation>
    </message>
    <message>
        <source>A browser window will open for EACH search site you checked.</source>
        <translation>チェックした検索サイトごとに、ブラウザーのウィンドウが 1 つずつ開きます。</translation>
    </message>
    <message>
        <source>Are you sure you want to continue?</source>
        <translation>続行してもよろしいですか？</translation>
    </message>
    <message>
        <source>In the future, do not show this warning</source>
        <translation>今後この警告を表示しない</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
</TS>
