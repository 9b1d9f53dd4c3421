#pragma once

#include "game/map/CellMap.h"
#include "game/map/CharacterInfo.h"
#include "game/map/ItemInfo.h"
#include "game/map/PathInfo.h"

#include <memory>

/// A parsed map. Cells count from the top left; a record lies on its cell's bottom side (the H tables) or
/// right side (the V tables), so the top and left borders belong to row and column -1.
class MapData {
public:
    static std::shared_ptr<MapData> create();

    /// Replaces the records by those of the zero-terminated map text, which may come from anyone. Throws
    /// `libp::error`, or RapidXML's error for malformed XML; the map must not be used after that.
    void parse(const char* text);

    int getRows() const { return rows; }
    int getCols() const { return cols; }
    const CellMap<PathInfo>& getPathH() const { return pathH; }
    const CellMap<PathInfo>& getPathV() const { return pathV; }
    const CellMap<ItemInfo>& getItemH() const { return itemH; }
    const CellMap<ItemInfo>& getItemV() const { return itemV; }
    const CellMap<CharacterInfo>& getCharH() const { return charH; }
    const CellMap<CharacterInfo>& getCharV() const { return charV; }

private:
    void clearRecords();

    int rows = 0;
    int cols = 0;
    CellMap<PathInfo> pathH;
    CellMap<PathInfo> pathV;
    CellMap<ItemInfo> itemH;
    CellMap<ItemInfo> itemV;
    CellMap<CharacterInfo> charH;
    CellMap<CharacterInfo> charV;
};
