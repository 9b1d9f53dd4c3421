/*
 * Draws maps as one SVG picture, with a captioned cell of a grid for each. Every map text is
 * turned into a board, and its parts are painted from the bottom up: paths, bridges, gems, items,
 * characters. Drawing is done in board units, and the group around each exhibit scales and moves
 * them to their place. All shapes come down to one line-drawing helper that also flips the
 * vertical axis.
 */
#include "maps/ContactSheet.h"

#include "game/map/MapFormat.h"
#include "maps/play/Playthrough.h"

#include <map>
#include <sstream>

namespace maps {
namespace {

using Point = PlayBoard::Point;

constexpr int PixelsPerCell = 21;
// One unit more than the board each way, which leaves a margin between neighbours and room for the
// caption.
constexpr int ExhibitWidth = map_format::Cols + 1;
constexpr int ExhibitHeight = map_format::Rows + 1;

const char* colourOf(const CharacterObject& character)
{
    using namespace MonsterKind;
    static const std::map<int, const char*> colours{
        {None, "#4ff0c4"},     {Walker, "#ff4560"},  {Turner, "#ff9030"}, {Sprinter, "#ff60d0"},
        {Beamer, "#9a60ff"},   {Freezer, "#d0f4ff"}, {Lurker, "#6858a8"}, {Charger, "#c8a078"},
        {Launcher, "#8c9cc0"}, {Hopper, "#a8e030"},
    };
    // `at()` throws for a kind that has no colour here, so a new kind of monster needs an entry in
    // the table.
    return colours.at(character.info.monster_type());
}

void drawLine(std::ostream& svg, Point from, Point to, const char* colour, float width)
{
    // Board heights grow upwards and SVG's grow downwards, so y becomes Rows - y: a point at
    // height 2 is drawn 2 units above the bottom edge.
    svg << "<path d='M" << from.x << ' ' << map_format::Rows - from.y << 'L' << to.x << ' '
        << map_format::Rows - to.y << "' stroke='" << colour << "' stroke-width='" << width << "'/>\n";
}

void drawDot(std::ostream& svg, Point centre, const char* colour, float diameter)
{
    // A line of no length shows up as a disc only because the sheet's root element sets round line
    // caps; with other caps this would not be a dot.
    drawLine(svg, centre, centre, colour, diameter);
}

void drawPaths(std::ostream& svg, const PathGraph& graph, const char* colour, float width)
{
    for (const PathGraph::Piece& piece : graph.getPieces()) {
        // Pieces that belong to a bridge are left to drawBridge, which shows just the active arms.
        if (piece.bridge == NoBridge)
            drawLine(svg, piece.ends[0], piece.ends[1], colour, width);
    }
}

void drawBridge(std::ostream& svg, const PathGraph& graph, const BridgeObject& bridge)
{
    for (int number = 0; number < BridgeObject::ArmCount; ++number) {
        if (!bridge.isActive(bridge.arm(number)))
            continue;
        const PathGraph::Piece& arm = graph.piece(bridge.arm(number));
        drawLine(svg, arm.ends[0], arm.ends[1], "#b0a0ff", 0.42F);
        drawLine(svg, arm.midpoint, bridge.centre, "#b0a0ff", 0.15F);
    }
}

void drawBoard(std::ostream& svg, const PlayBoard& board)
{
    // The same paths twice, wide and bright, then narrower and dark. What stays visible of the
    // first pass is an edge of (0.46 - 0.3) / 2 = 0.08 on each side, so the order matters.
    drawPaths(svg, board.getGraph(), "#40c8ff", 0.46F);
    drawPaths(svg, board.getGraph(), "#14206a", 0.3F);
    for (const BridgeObject& bridge : board.getBridges())
        drawBridge(svg, board.getGraph(), bridge);
    for (const Point gem : board.getGems())
        drawDot(svg, gem, "#ffc53d", 0.15F);
    for (const ItemObject& item : board.getItems())
        drawDot(svg, item.position, "#ffc53d", 0.6F);
    for (const CharacterObject& character : board.getCharacters()) {
        drawDot(svg, character.position, colourOf(character), 0.85F);
        // A white spot set off from the centre along the heading shows which way the character
        // faces.
        drawDot(svg, character.position + character.heading * 0.35F, "white", 0.3F);
    }
}

} // namespace

std::string contactSheet(const std::vector<Exhibit>& exhibits, int columns)
{
    // Rounds up, so a last row that is not full still gets its height: 7 exhibits in 3 columns
    // make 9 / 3 = 3 rows. `columns` must be above zero.
    const auto rows = (std::ssize(exhibits) + columns - 1) / columns;
    std::ostringstream svg;
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << columns * ExhibitWidth * PixelsPerCell
        << "' height='" << rows * ExhibitHeight * PixelsPerCell << "' stroke-linecap='round'>\n"
        << "<rect width='100%' height='100%' fill='#0a0d33'/>\n";
    for (int index = 0; index < std::ssize(exhibits); ++index) {
        // The scale stands first, so the translation is counted in board units and not in pixels.
        // With 3 columns, index 4 lands in column 1 of row 1, both counted from zero.
        svg << "<g transform='scale(" << PixelsPerCell << ") translate("
            << index % columns * ExhibitWidth + 0.5 << ' ' << index / columns * ExhibitHeight + 0.7 << ")'>\n"
            << "<text x='1' y='0.3' font-size='0.7' font-family='sans-serif' fill='white'>"
            << exhibits[index].caption << "</text>\n";
        drawBoard(svg, PlayBoard::fromMapText(exhibits[index].mapText));
        svg << "</g>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}

} // namespace maps
