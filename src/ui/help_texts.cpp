// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help_texts.h"

#include <QCoreApplication>
namespace velmora::ui {

// Help_dialog shows both texts on read-only plain-text pages, so they carry no markup: headings
// are capitals and paragraphs are separated by blank lines. Each call looks the translation up
// again, so a language installed later shows in the next help dialog opened.
QString General_information_text()
{
    // The adjacent literals join at compile time into one source text, which is also the key
    // translate() looks up in context "Velmora". Any change to a single character changes the key,
    // and until a translation of the new text exists the English text is shown.
    return QCoreApplication::translate("Velmora",
        "VELMORA\n"
        "DC Power Supply Troubleshooting Session\n"
        "\n"
        "Velmora lets you practise finding faults in the three classic linear DC power supplies: the "
        "half-wave rectifier, the full-wave rectifier with a centre-tapped transformer, and the bridge "
        "rectifier. Each supply has a line input, an ON/OFF switch, a fuse, a transformer, one to four "
        "rectifier diodes, a filter capacitor C1, a bleeder resistor R1 and a three-terminal regulator U1.\n"
        "\n"
        "There are twelve exercises. For each supply type you can troubleshoot with a digital voltmeter "
        "or with an oscilloscope, and you can practise measurements on a supply that works.\n"
        "\n"
        "Every problem is a new power supply. Its line voltage, transformer secondary, ripple, regulator "
        "voltage and part resistances are drawn afresh within real-world tolerances, so the readings you "
        "take are never quite the same twice. Learn what a reading means, not the number itself.\n"
        "\n"
        "The instruments behave like real ones. The voltmeter has a small accuracy error in every reading, "
        "its display drifts slightly while it is switched on, and a second reading of the same point will "
        "not repeat the first exactly. The ohmmeter has the same small errors. The oscilloscope draws the "
        "waveform at the point you probe.\n"
        "\n"
        "Each troubleshooting problem has exactly one defective component. It may be the switch, the fuse, "
        "either transformer winding, the filter capacitor, the regulator or one of the diodes.\n"
        "\n"
        "A diode's forward resistance depends on the ohmmeter that measures it: the current an ohmmeter "
        "drives through a diode sets where on its curve the diode sits. Compare a diode with its "
        "neighbours, and test it with both lead polarities, rather than looking for one particular value.\n"
        "\n"
        "STUDY ADVICE\n"
        "Start with measurement practice on a working supply until you know what every test point should "
        "show. Then troubleshoot: follow the signal from the line input towards the output, and find the "
        "first point where a reading is wrong. Think before every move: each move of the probe costs a "
        "point.");
}

// The numbers here are what the student is told. Ten supplies of 13 points make the 130 maximum. A
// supply with four probe moves, one ohmmeter measurement and one wrong answer keeps 13 - 4 - 2 - 5
// = 2. One with three wrong answers would reach 13 - 15 = -2, but the text promises it stays at 0.
// The peak rule works the same way: 12 V rms times 1.414 is about 17 V peak.
QString Operating_instructions_text()
{
    // Like the general information, this is one translation message. Its sections follow the order
    // in which a student meets them, from picking a problem to the certificate. The Keys tab in
    // Help_dialog gives the keyboard side of the same controls, so a change to how a control is
    // used touches both texts.
    return QCoreApplication::translate("Velmora",
        "PICK A PROBLEM\n"
        "Choose one of the twelve exercises on the menu. The workbench shows the circuit board, the "
        "instrument and a notebook. The black test lead is fixed to the board's ground at its lower right "
        "corner. The red lead starts on a ground point at the left of the board, so both instruments read "
        "about zero at the start. The notebook's Part Specifications page lists the parts of the supply in "
        "front of you; it is rewritten for every problem.\n"
        "\n"
        "MOVING TEST LEADS\n"
        "Click a test point (a lead or terminal of a part) to move the red probe there. The instrument "
        "reading changes at once. Use the DC and AC buttons to choose what the voltmeter measures, or how "
        "the oscilloscope is coupled. Points that are tied to ground cannot all be probed: the ground ends "
        "of C1 and R1 are not test points.\n"
        "\n"
        "USING THE OHMMETER\n"
        "Double-click the transformer's primary or secondary side, a diode or the resistor R1 to take the "
        "part out of the circuit and put it on the ohmmeter. The notebook gives way to the ohmmeter. The "
        "ohmmeter works only after you press its ON switch. The +/- button swaps the test leads. OFF or "
        "CANCEL puts the part back and brings the notebook back.\n"
        "\n"
        "USING THE WINDOW'S CALCULATOR\n"
        "You may keep the system calculator open beside Velmora to work out peak voltages (rms times 1.414), "
        "diode drops and ripple. Switch between the two windows with Alt+Tab.\n"
        "\n"
        "SELECT PART TO REPLACE\n"
        "When you have found the defective part, select it in the list SELECT PART TO REPLACE, then click "
        "\"Grade selection\". The notebook turns to the User Score page. You have three tries; after the "
        "third wrong try an arrow shows the correct part.\n"
        "\n"
        "GRADING\n"
        "An exercise has ten power supplies with 13 points each. Every move of the probe to another point "
        "costs 1 point, every ohmmeter measurement 2 points, and every wrong answer 5 points. A supply never "
        "scores below zero, so the most you can score is 130 points. Your time on task is measured.\n"
        "\n"
        "CERTIFICATE\n"
        "After the tenth supply you may print a certificate. Type your name; the certificate shows the "
        "supply type and instrument, your score, the time on task and the date and time of day. Printing "
        "returns you to the menu. When no printer is available, the certificate is saved as a PDF file in "
        "your Documents folder.");
}

} // namespace velmora::ui
