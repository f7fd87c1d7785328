<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>FailureMessage</name>
    <message>
        <source>%1 (%2)</source>
        <comment>a value box: its caption, then its name</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The text in %1 is not a number.</source>
        <translation>%1 の文字列は数値ではありません。</translation>
    </message>
    <message>
        <source>The number in %1 is out of range: it must lie from -32768 to 32767.</source>
        <translation>%1 の数値は範囲外です。-32768 から 32767 までの数値にしてください。</translation>
    </message>
    <message>
        <source>The number in %1 is an invalid argument: a colour component cannot be negative.</source>
        <translation>%1 の数値は無効な引数です。色の成分に負の値は使えません。</translation>
    </message>
    <message>
        <source>A control operation failed on %1.</source>
        <translation>%1 のコントロール操作に失敗しました。</translation>
    </message>
    <message>
        <source>An unknown failure stopped the program.</source>
        <translation>不明なエラーでプログラムが停止しました。</translation>
    </message>
</context>
<context>
    <name>FatalErrorReport</name>
    <message>
        <source>colour-mixer ends when you close this message.</source>
        <translation>このメッセージを閉じると colour-mixer は終了します。</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Colour swatch</source>
        <translation>色見本</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>赤の値</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>緑の値</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>青の値</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>the red bar</comment>
        <translation>赤の成分</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>the green bar</comment>
        <translation>緑の成分</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>the blue bar</comment>
        <translation>青の成分</translation>
    </message>
    <message>
        <source>Colour code</source>
        <translation>カラーコード</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>the red bar&apos;s caption, as a screen reader says it</comment>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>the green bar&apos;s caption, as a screen reader says it</comment>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>the blue bar&apos;s caption, as a screen reader says it</comment>
        <translation>青</translation>
    </message>
</context>
<context>
    <name>Swatch</name>
    <message>
        <source>No colour has been applied yet.</source>
        <translation>まだ色は適用されていません。</translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3: colour code %4</source>
        <translation>赤 %1、緑 %2、青 %3、カラーコード %4</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the swatch&apos;s name, then the colour it shows</comment>
        <translation>%1、%2</translation>
    </message>
</context>
</TS>
