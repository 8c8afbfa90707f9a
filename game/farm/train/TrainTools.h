#pragma once

#include <string>

#include "game/farm/train/TrainToolBase.h"

namespace Tavo::Game {

/// Does nothing.
class TrainToolDefault : public TrainToolBase {
public:
    void Work(Ref<WorldMapBlockPhaseBase>) override {}
};

class TrainToolPlow : public TrainToolBase {
public:
    void Work(Ref<WorldMapBlockPhaseBase> blockPhase) override;
};

class TrainToolOre : public TrainToolBase {
public:
    void Work(Ref<WorldMapBlockPhaseBase> blockPhase) override;
};

/// Paints nothing: a block is planted as the train enters it.
class TrainToolPlant : public TrainToolBase {
public:
    void Work(Ref<WorldMapBlockPhaseBase>) override {}
};

/// The effect for cutting one type of product.
struct TrainToolGrassFxData {
    std::string Type;
    Ref<SceneObject> Fx;

    static List<std::string> GetProductTypeList();

    static void Describe(TypeBuilder<TrainToolGrassFxData>& type);
};

/// Where one size of a tool spawns its effect.
struct TrainToolGrassCutterData {
    List<Ref<Transform>> PointList;

    static void Describe(TypeBuilder<TrainToolGrassCutterData>& type);
};

/// A tool whose effect depends on what it cuts, and appears at each of its blades.
class TrainToolCutter : public TrainToolBase {
public:
    List<TrainToolGrassFxData> FxList;
    List<TrainToolGrassCutterData> CutterList;  ///< One for each size.

    static void Describe(TypeBuilder<TrainToolCutter>& type);

protected:
    void SpawnCutFx(const std::string& productType);
};

/// Its effect goes by the `CutOutputTemplate` of the train's current block.
class TrainToolGrass : public TrainToolCutter {
public:
    void Work(Ref<WorldMapBlockPhaseBase> blockPhase) override;
    void SpawnWorkFx(Ref<WorldMapBlock> block) override;
};

/// Paints nothing: a block is harvested as the train enters it. Its effect goes by the crop's product.
class TrainToolGain : public TrainToolCutter {
public:
    void Work(Ref<WorldMapBlockPhaseBase>) override {}
    void SpawnWorkFx(Ref<WorldMapBlock> block) override;
};

}  // namespace Tavo::Game
