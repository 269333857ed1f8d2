// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the board artwork as the workbench stacks it for each supply type and
// checks that the copper joins exactly the circuit's nodes: every test point's
// pad lies in its hotspot, on the copper of its node and on no other; and that
// each fitted diode is lettered with the name the program gives it there.
//
// The artwork names its copper: <g id="net-NAME"> groups hold traces
// (polylines and lines with their copper width) and pads (filled circles);
// test point pads carry id="tp-N"; <g class="link"> groups are wire links, a
// conductor between their two ends only (they cross copper without touching).
#include "instruments/test_points.h"
#include "support/exercise_rig.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

using namespace velmora;

namespace {

struct Vec {
    double x = 0;
    double y = 0;
};

// Copper as capsules: a polyline of segments with a half width, or a disc (one point).
struct Shape {
    std::string net;
    std::vector<Vec> points;
    double half_width = 0;
};

struct Link {
    Vec a;
    Vec b;
};

struct Lettering {
    std::string text;
    Vec at; // anchor: the middle of the baseline
};

struct Copper {
    std::vector<Shape> shapes;
    std::map<int, Shape> test_point_pads; // pad by test point number
    std::vector<Link> links;
    std::vector<Lettering> lettering;
};

// Closer than this counts as joined copper: a gap a quarter pixel wide is a short on the picture.
constexpr double Touch_margin = 0.25;

double Distance_to_segment(Vec p, Vec a, Vec b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double Segment_distance(Vec a, Vec b, Vec c, Vec d)
{
    // Segments that cross have distance 0.
    const auto cross = [](Vec o, Vec p, Vec q) { return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x); };
    const double d1 = cross(a, b, c), d2 = cross(a, b, d), d3 = cross(c, d, a), d4 = cross(c, d, b);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return 0;
    return std::min({ Distance_to_segment(a, c, d), Distance_to_segment(b, c, d), Distance_to_segment(c, a, b),
        Distance_to_segment(d, a, b) });
}

std::vector<std::pair<Vec, Vec>> Segments(const Shape& s)
{
    std::vector<std::pair<Vec, Vec>> out;
    if (s.points.size() == 1)
        out.push_back({ s.points[0], s.points[0] });
    for (size_t i = 1; i < s.points.size(); ++i)
        out.push_back({ s.points[i - 1], s.points[i] });
    return out;
}

double Gap(const Shape& a, const Shape& b)
{
    double best = 1e9;
    for (const auto& [p, q] : Segments(a))
        for (const auto& [r, s] : Segments(b))
            best = std::min(best, Segment_distance(p, q, r, s));
    return best - a.half_width - b.half_width;
}

bool Touch(const Shape& a, const Shape& b)
{
    return Gap(a, b) < Touch_margin;
}

bool Holds(const Shape& s, Vec p)
{
    return Gap(s, Shape { "", { p }, 0 }) < Touch_margin;
}

double Number(const QXmlStreamAttributes& a, const char* name)
{
    return a.value(QLatin1String(name)).toDouble();
}

// Adds the copper of one picture, placed with its top left at `place` on the workbench.
void Read_picture(const QString& svg_text, Vec place, Copper& copper)
{
    QXmlStreamReader xml(svg_text);
    struct Group {
        Vec offset;
        std::string net;
        bool link = false;
    };
    std::vector<Group> groups { { place, "", false } };
    static const QRegularExpression translate(QStringLiteral("translate\\(([-0-9.]+)[ ,]+([-0-9.]+)\\)"));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("g")) {
            groups.pop_back();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const auto a = xml.attributes();
        const Group& here = groups.back();
        const auto at = [&](double x, double y) { return Vec { here.offset.x + x, here.offset.y + y }; };
        if (xml.name() == QLatin1String("g")) {
            Group g = here;
            const auto m = translate.match(a.value(QLatin1String("transform")).toString());
            if (m.hasMatch())
                g.offset = at(m.captured(1).toDouble(), m.captured(2).toDouble());
            const QString id = a.value(QLatin1String("id")).toString();
            if (id.startsWith(QLatin1String("net-")))
                g.net = id.mid(4).toStdString();
            if (a.value(QLatin1String("class")) == QLatin1String("link"))
                g.link = true;
            groups.push_back(g);
            continue;
        }
        const QString id = a.value(QLatin1String("id")).toString();
        if (xml.name() == QLatin1String("text") && !a.hasAttribute(QLatin1String("transform"))) {
            const Vec anchor = at(Number(a, "x"), Number(a, "y"));
            copper.lettering.push_back({ xml.readElementText().toStdString(), anchor });
            continue;
        }
        if (xml.name() == QLatin1String("circle")) {
            const Shape disc { here.net, { at(Number(a, "cx"), Number(a, "cy")) }, Number(a, "r") };
            if (id.startsWith(QLatin1String("tp-")))
                copper.test_point_pads[id.mid(3).toInt()] = disc;
            if (!here.net.empty())
                copper.shapes.push_back(disc);
        } else if (xml.name() == QLatin1String("line") && here.link) {
            copper.links.push_back({ at(Number(a, "x1"), Number(a, "y1")), at(Number(a, "x2"), Number(a, "y2")) });
        } else if (!here.net.empty()
            && (xml.name() == QLatin1String("polyline") || xml.name() == QLatin1String("line"))) {
            Shape trace { here.net, {}, Number(a, "stroke-width") / 2 };
            if (xml.name() == QLatin1String("line")) {
                trace.points = { at(Number(a, "x1"), Number(a, "y1")), at(Number(a, "x2"), Number(a, "y2")) };
            } else {
                const auto pairs
                    = a.value(QLatin1String("points")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
                for (const QString& pair : pairs)
                    trace.points.push_back(at(pair.section(QLatin1Char(','), 0, 0).toDouble(),
                        pair.section(QLatin1Char(','), 1, 1).toDouble()));
            }
            copper.shapes.push_back(trace);
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

struct Union_find {
    std::vector<size_t> parent;
    explicit Union_find(size_t n)
        : parent(n)
    {
        std::iota(parent.begin(), parent.end(), 0);
    }
    size_t find(size_t i) { return parent[i] == i ? i : parent[i] = find(parent[i]); }
    void join(size_t a, size_t b) { parent[find(a)] = find(b); }
};

struct Expectation {
    std::string supply;
    std::map<int, std::string> node_of; // the node of every test point the board shows
    std::map<std::string, std::string> renamed; // a net that this board's copper joins to another node
};

// Everything wrong with the copper against the circuit, one line each; empty when it matches.
std::vector<std::string> Problems(const Copper& copper, const Expectation& expected)
{
    std::vector<std::string> problems;
    const auto node = [&](const std::string& net) {
        const auto r = expected.renamed.find(net);
        return r == expected.renamed.end() ? net : r->second;
    };
    const size_t n = copper.shapes.size();
    Union_find parts(n);
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (Touch(copper.shapes[i], copper.shapes[j]))
                parts.join(i, j);
    for (const Link& link : copper.links) {
        std::vector<size_t> ends_a, ends_b;
        for (size_t i = 0; i < n; ++i) {
            if (Holds(copper.shapes[i], link.a))
                ends_a.push_back(i);
            if (Holds(copper.shapes[i], link.b))
                ends_b.push_back(i);
        }
        if (ends_a.empty() || ends_b.empty())
            problems.push_back("a wire link has an end on no copper");
        else
            parts.join(ends_a.front(), ends_b.front());
    }
    std::map<size_t, std::set<std::string>> nodes_of_part;
    std::map<std::string, std::set<size_t>> parts_of_node;
    for (size_t i = 0; i < n; ++i) {
        nodes_of_part[parts.find(i)].insert(node(copper.shapes[i].net));
        parts_of_node[node(copper.shapes[i].net)].insert(parts.find(i));
    }
    for (const auto& [part, nodes] : nodes_of_part)
        if (nodes.size() > 1) {
            std::string joined;
            for (const auto& name : nodes)
                joined += " " + name;
            problems.push_back("copper joins the nodes" + joined);
        }
    for (const auto& [name, pieces] : parts_of_node)
        if (pieces.size() > 1)
            problems.push_back("the copper of node " + name + " lies in " + std::to_string(pieces.size()) + " pieces");

    for (const auto& [number, wanted] : expected.node_of) {
        const std::string point = "test point " + std::to_string(number);
        const auto pad = copper.test_point_pads.find(number);
        if (pad == copper.test_point_pads.end()) {
            problems.push_back(point + " has no pad");
            continue;
        }
        const Rect r = Test_point_for(number).area;
        const Vec c = pad->second.points.front();
        const double outside = std::hypot(std::max({ r.left - c.x, 0.0, c.x - (r.left + r.width) }),
            std::max({ r.top - c.y, 0.0, c.y - (r.top + r.height) }));
        if (outside >= pad->second.half_width)
            problems.push_back(point + ": its pad lies outside its hotspot");
        std::set<std::string> on;
        for (size_t i = 0; i < n; ++i)
            if (Touch(pad->second, copper.shapes[i]))
                on.insert(node(copper.shapes[i].net));
        if (on != std::set<std::string> { wanted }) {
            std::string found;
            for (const auto& name : on)
                found += " " + name;
            problems.push_back(point + " should lie on " + wanted + " only, lies on:" + found);
        }
    }
    return problems;
}

QString Read_art(const char* file)
{
    QFile f(QStringLiteral(VELMORA_ART_DIR "/") + QLatin1String(file));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// Workbench places of the pictures (the board, and each supply's diode overlay on it).
constexpr Vec Board_place { 3, 50 };

struct Board {
    const char* supply;
    const char* overlay;
    Vec overlay_place;
};

const Board boards[] = { { "bridge", "bridge_overlay_picture.svg", { 201, 72 } },
    { "fullwave", "full_wave_overlay_picture.svg", { 188, 65 } },
    { "halfwave", "half_wave_overlay_picture.svg", { 179, 65 } } };

// The circuit's nodes, per supply type, for every test point each board shows.
Expectation Circuit_of(const std::string& supply)
{
    Expectation e { supply, {}, {} };
    const std::map<int, std::string> common { { 1, "l1" }, { 4, "l1" }, { 2, "l2" }, { 23, "l2" }, { 5, "switched" },
        { 6, "switched" }, { 7, "fused" }, { 24, "fused" }, { 3, "ground" }, { 21, "ground" }, { 18, "positive" },
        { 19, "positive" }, { 22, "positive" }, { 20, "output" }, { 9, "s2" }, { 11, "s2" }, { 15, "positive" } };
    e.node_of = common;
    if (supply == "bridge") {
        e.node_of.insert({ { 8, "s1" }, { 16, "s1" }, { 17, "s1" }, { 10, "s2" }, { 12, "ground" }, { 14, "ground" },
            { 13, "positive" } });
    } else if (supply == "fullwave") {
        // D2's anode on the outer end S1; its cathode on the filter node
        e.node_of.insert({ { 8, "s1" }, { 17, "s1" }, { 13, "positive" } });
    } else {
        // S1 is the grounded end of the secondary
        e.node_of.insert({ { 8, "ground" } });
        e.renamed = { { "s1", "ground" } };
    }
    return e;
}

Copper Load(const Board& board)
{
    Copper copper;
    Read_picture(Read_art("main_pc_board.svg"), Board_place, copper);
    Read_picture(Read_art(board.overlay), board.overlay_place, copper);
    return copper;
}

std::string Lines(const std::vector<std::string>& v)
{
    std::string out;
    for (const auto& s : v)
        out += s + "\n";
    return out;
}

TEST(BoardCopper, EveryBoardJoinsExactlyTheNodesOfItsCircuit)
{
    for (const Board& board : boards) {
        SCOPED_TRACE(board.supply);
        const Copper copper = Load(board);
        ASSERT_FALSE(copper.shapes.empty());
        const Expectation circuit = Circuit_of(board.supply);
        for (const auto& [number, node] : circuit.node_of)
            EXPECT_TRUE(Test_point_shown_on(number, board.supply)) << number;
        EXPECT_EQ(Lines(Problems(copper, circuit)), "");
    }
}

TEST(BoardCopper, TheBoardListsEveryTestPointItShows)
{
    for (const Board& board : boards) {
        const Expectation circuit = Circuit_of(board.supply);
        for (int number = 1; number <= 24; ++number)
            EXPECT_EQ(circuit.node_of.count(number) == 1, Test_point_shown_on(number, board.supply))
                << board.supply << " test point " << number;
    }
}

// The middle of diode position p (1..4): halfway between its top and bottom test point pads.
Vec Diode_position(const Copper& art, int p)
{
    static constexpr int top_point[] = { 10, 11, 12, 13 };
    static constexpr int bottom_point[] = { 14, 15, 16, 17 };
    const Vec a = art.test_point_pads.at(top_point[p - 1]).points.front();
    const Vec b = art.test_point_pads.at(bottom_point[p - 1]).points.front();
    return { (a.x + b.x) / 2, (a.y + b.y) / 2 };
}

TEST(BoardLettering, EachFittedDiodeIsLetteredWithTheNameTheProgramGivesIt)
{
    static const QRegularExpression diode_name(QStringLiteral("^D[1-4]$"));
    const Control bodies[]
        = { Control::body_diode_1, Control::body_of_diode_2, Control::body_of_diode_3, Control::body_of_diode_4 };
    const std::map<std::string, const char*> exercise { { "bridge", "Bridge_Trouble_with_Voltmeter" },
        { "fullwave", "Fullwave_Trouble_with_Voltmeter" }, { "halfwave", "Halfwave_Trouble_with_Voltmeter" } };
    for (const Board& board : boards) {
        SCOPED_TRACE(board.supply);
        velmora::testing::Seeded_rig rig(7u);
        rig.start(exercise.at(board.supply));
        const Copper art = Load(board);
        std::vector<Lettering> letters;
        for (const Lettering& l : art.lettering)
            if (diode_name.match(QString::fromStdString(l.text)).hasMatch())
                letters.push_back(l);
        // The lettering's middle: half a cap height above its baseline.
        const auto distance = [&](const Lettering& l, int p) {
            const Vec d = Diode_position(art, p);
            return std::hypot(l.at.x - d.x, l.at.y - 2.5 - d.y);
        };
        std::set<int> fitted;
        for (int p = 1; p <= 4; ++p)
            if (rig.ui.is_visible(bodies[p - 1]))
                fitted.insert(p);
        ASSERT_FALSE(fitted.empty());
        for (int p : fitted) {
            // The name the ohmmeter's hint gives the diode; a position whose hint the program never changes
            // keeps the workbench's own "Double click to ohmmeter test Dp."
            const std::string hint = rig.ui.at(bodies[p - 1]).hint;
            const std::string name = hint.empty() ? "D" + std::to_string(p) : hint.substr(hint.size() - 3, 2);
            const auto nearest = std::min_element(letters.begin(), letters.end(),
                [&](const auto& a, const auto& b) { return distance(a, p) < distance(b, p); });
            ASSERT_NE(nearest, letters.end()) << "no diode lettering";
            EXPECT_EQ(nearest->text, name) << "diode position " << p;
            EXPECT_LT(distance(*nearest, p), 16) << "diode position " << p;
        }
        // Every diode name on the board stands beside a fitted diode: none by an empty position.
        for (const Lettering& l : letters) {
            int closest = 1;
            for (int p = 2; p <= 4; ++p)
                if (distance(l, p) < distance(l, closest))
                    closest = p;
            EXPECT_TRUE(fitted.count(closest)) << l.text << " stands by the empty position " << closest;
        }
    }
}

// The checker itself, on small pictures: it must see a short, a broken net, a pad off its copper and a link.
TEST(BoardCopper, CheckerFindsShortsBreaksAndStrayPads)
{
    const QString two_nets
        = QStringLiteral("<svg><g id=\"net-ground\"><polyline points=\"0,10 40,10\" stroke-width=\"2\"/>"
                         "<circle id=\"tp-3\" cx=\"13\" cy=\"120\" r=\"2\"/></g>"
                         "<g id=\"net-s1\"><polyline points=\"20,0 20,30\" stroke-width=\"2\"/></g></svg>");
    const struct {
        const char* name;
        QString svg;
        std::string expected_problem;
    } cases[] = {
        { "crossing traces", two_nets, "copper joins the nodes ground s1" },
        { "net in two pieces",
            QStringLiteral("<svg><g id=\"net-ground\"><polyline points=\"0,10 10,10\" stroke-width=\"2\"/>"
                           "<polyline points=\"14,10 30,10\" stroke-width=\"2\"/></g></svg>"),
            "the copper of node ground lies in 2 pieces" },
        { "pad on no copper",
            QStringLiteral("<svg><g id=\"net-ground\"><polyline points=\"0,10 10,10\" stroke-width=\"2\"/></g>"
                           "<circle id=\"tp-3\" cx=\"15\" cy=\"120\" r=\"2\"/></svg>"),
            "test point 3 should lie on ground only, lies on:" },
    };
    Expectation ground_only { "bridge", { { 3, "ground" } }, {} };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Copper copper;
        Read_picture(c.svg, { 0, 0 }, copper);
        const auto problems = Problems(copper, ground_only);
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.expected_problem), problems.end()) << Lines(problems);
    }

    // A wire link joins the two pieces it ends on, and nothing it crosses.
    Copper linked;
    Read_picture(QStringLiteral("<svg><g id=\"net-ground\"><polyline points=\"0,10 10,10\" stroke-width=\"2\"/>"
                                "<polyline points=\"0,50 10,50\" stroke-width=\"2\"/></g>"
                                "<g id=\"net-s1\"><polyline points=\"0,30 20,30\" stroke-width=\"2\"/></g>"
                                "<g class=\"link\"><line x1=\"5\" y1=\"10\" x2=\"5\" y2=\"50\"/></g></svg>"),
        { 0, 0 }, linked);
    EXPECT_EQ(Lines(Problems(linked, Expectation { "bridge", {}, {} })), "");
}

} // namespace
