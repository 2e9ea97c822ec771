#pragma once
// A small level written in the file's own form, with every element open to change, for the cases that
// need a level other than the committed fixtures.
#include <string>
#include <vector>

struct LevelXml {
    // Header row, then one row per table card (kind code at x 360, y 741), then the trailer.
    std::vector<int> kindCodes = {1, 1, 1, 1};
    int scaleCode = 0;
    std::string stageData = "0,0,0,1,0,0,0,0,0,100,200,300,0,0";
    // Spade and heart, ace to 4: a pool of 8 codes.
    std::string genData = "0,1,1,0,1,1,1,1,0,0,0,0,0,0,0,0,0,0";
    std::string preData = "0";
    std::string levelData;  // replaces the rows when set
    std::vector<std::string> leftOut;
    std::string extra;

    std::string Rows() const {
        std::string rows = "0,0,0,0,0," + std::to_string(scaleCode) + ",0,";
        for (const int kind : kindCodes)
            rows += std::to_string(kind) + ",0,0,741,360,0,0,";
        return rows + "0,0,0,0,0,0,0,";
    }
    std::string Element(const std::string& name, const std::string& text) const {
        for (const std::string& out : leftOut)
            if (out == name) return "";
        return "<" + name + ">" + text + "</" + name + ">\n";
    }
    std::string Text() const {
        return "<?xml version=\"1.0\"?>\n<Root>\n" +
               Element("LevelData", levelData.empty() ? Rows() : levelData) +
               Element("StageData", stageData) + Element("GenData", genData) + Element("PreData", preData) +
               extra + "</Root>\n";
    }
};
