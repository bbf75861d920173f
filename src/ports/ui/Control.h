#pragma once

// Every control of the main window that the program's logic reaches, by its window-definition name.
enum class Control {
    // test rows: check box, caption label, result label
    CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5,
    CheckBox6, CheckBox7, CheckBox8, CheckBox9, CheckBox10, CheckBox11,
    LCalc, LTrig, LSquare, LCircle, LTriangle, LText, LScroll, LMemory, LWrite1, LRead1,
    KCalc, KTrig, KSquare, KCircle, KTriangle, KText, KScroll, KMemory, KWrite3, KRead3,
    // total row, buttons, status line
    LAll, KAll, BAll, BRep, BStop, LFill,
    // separator bars
    Panel2, Panel3, Panel5, Panel6, Panel7, Panel8,
    // drawing surfaces
    Paint, Memo,
    // menu: top-level items and commands
    N1, N2, MSet, ALLCheck1, ALLClear1, MExit, Help1, MAbout,
    // the results history: top-level item and its command
    N3, MResults,
};

enum class FontColor { WindowText, Black, Blue, Red };
