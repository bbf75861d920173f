#include "fake/ControlNames.h"

#include <array>

namespace {

constexpr std::array Names{
    "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6", "CheckBox7", "CheckBox8",
    "CheckBox9", "CheckBox10", "CheckBox11", "LCalc", "LTrig", "LSquare", "LCircle", "LTriangle", "LText",
    "LScroll", "LMemory", "LWrite1", "LRead1", "KCalc", "KTrig", "KSquare", "KCircle", "KTriangle", "KText",
    "KScroll", "KMemory", "KWrite3", "KRead3", "LAll", "KAll", "BAll", "BRep", "BStop", "LFill", "Panel2",
    "Panel3", "Panel5", "Panel6", "Panel7", "Panel8", "Paint", "Memo", "N1", "N2", "MSet", "ALLCheck1",
    "ALLClear1", "MExit", "Help1", "MAbout", "N3", "MResults",
};
static_assert(Names.size() == static_cast<std::size_t>(Control::MResults) + 1);

}  // namespace

QString ControlName(Control control) { return QString::fromLatin1(Names[static_cast<std::size_t>(control)]); }
