/*
 * Sets up the farm's types for JSON output and for reflection. Two exporters come first, which
 * write product data from ready-made text instead of field by field; then the types go to the
 * Registry in groups.
 */
#include "game/farm/FarmTypes.h"

#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/data/json/JsonMapper.h"
#include "framework/data/json/text/JsonWriter.h"
#include "game/farm/buildings/BuildingOrder.h"
#include "game/farm/buildings/BuildingShop.h"
#include "game/farm/buildings/BuildingStorage.h"
#include "game/farm/crops/BlockGain.h"
#include "game/farm/crops/BlockPlant.h"
#include "game/farm/crops/Plant.h"
#include "game/farm/foliage/FieldTiltInteractionManager.h"
#include "game/farm/foliage/GrassManager.h"
#include "game/farm/foliage/GrassNode.h"
#include "game/farm/guide/Guide.h"
#include "game/farm/guide/GuideCondition.h"
#include "game/farm/guide/UIHandTip.h"
#include "game/farm/guide/UIStepTip.h"
#include "game/farm/guide/UITutorialMask.h"
#include "game/farm/map/TextureManager.h"
#include "game/farm/map/WorldMap.h"
#include "game/farm/map/WorldMapArea.h"
#include "game/farm/map/WorldMapBlock.h"
#include "game/farm/orders/OrderData.h"
#include "game/farm/orders/OrderInfo.h"
#include "game/farm/orders/OrderManager.h"
#include "game/farm/orders/UIOrder.h"
#include "game/farm/pages/UIGame.h"
#include "game/farm/pages/UIProduct.h"
#include "game/farm/pages/UIShop.h"
#include "game/farm/pages/UIUpgrade.h"
#include "game/farm/phases/BlockBuilding.h"
#include "game/farm/phases/BlockPhaseSetting.h"
#include "game/farm/phases/EntityProgress.h"
#include "game/farm/phases/GroundPhases.h"
#include "game/farm/products/Product.h"
#include "game/farm/products/ProductData.h"
#include "game/farm/products/ProductInfo.h"
#include "game/farm/products/ProductManager.h"
#include "game/farm/products/ProductSetting.h"
#include "game/farm/rewards/OfflineEarnings.h"
#include "game/farm/rewards/UIOfflineEarnings.h"
#include "game/farm/train/FarmUpgradeData.h"
#include "game/farm/train/Train.h"
#include "game/farm/train/TrainTools.h"

namespace Tavo::Game {

void RegisterFarmTypes() {
    // The text from Json() goes into the output as it stands, so it must be one complete JSON
    // object. The list exporter below calls Json() itself and does not pass through this one, so a
    // change to how a product is written belongs in both.
    Data::Json::JsonMapper::RegisterExporter<ProductData>(
        [](const ProductData& data, Data::Json::JsonWriter& writer) { writer.WriteObjectVerbatim(data.Json()); });
    // The products on the ground as the last moment wrote them are one text already; any other list is joined here.
    Data::Json::JsonMapper::RegisterExporter<List<Shared<ProductData>>>(
        [](const List<Shared<ProductData>>& list, Data::Json::JsonWriter& writer) {
            // The saved text has a fixed layout, so it is used only when the writer is not
            // pretty-printing. A null from SavedText means that there is no ready text for this
            // list, and the elements are then written one by one.
            if (const std::string* text = writer.PrettyPrint ? nullptr : WorldMap::SavedText(list))
                return writer.WriteVerbatim(*text);
            writer.WriteArrayStart();
            // A null entry is written as a null, not skipped, so the others keep their positions:
            // three entries with the middle one null still give an array of three. An empty list
            // gives an empty array.
            for (const Shared<ProductData>& data : list)
                data ? writer.WriteObjectVerbatim(data->Json()) : writer.Write(std::nullopt);
            writer.WriteArrayEnd();
        });
    Registry::Register<WorldMap, WorldMapArea, WorldMapBlock, TextureManager>();
    Registry::Register<BlockEmpty, BlockSeed, BlockGrass, BlockPlow, BlockOre, BlockBuilding, BlockPlant, BlockGain,
                       Plant, BlockPhaseSetting, EntityProgress>();
    Registry::Register<Train, TrainToolDefault, TrainToolGrass, TrainToolPlow, TrainToolOre, TrainToolPlant,
                       TrainToolGain>();
    Registry::Register<PlayerCapacityData, PlayerMoveSpeedData, PlayerWorkSizeData, StoreCapacityData>();
    Registry::Register<GrassManager, GrassNode, GrassPlaceholder, FieldTiltInteractionManager, FieldTiltInteractionNode,
                       FieldTiltInteractionPlaceholder>();
    // ProductData is not in this group; the exporters above deal with its output.
    Registry::Register<Product, ProductManager, ProductSetting, ProductTypeData>();
    // The shared bases are left out: UnloadingBuilding, for one, has pure virtual methods and
    // cannot be created by itself. BuildingStorage describes TransferBuilding as its base and
    // passes over UnloadingBuilding, whose one field is the handle of a running routine and not
    // authored data. A new kind of building needs its place in this list as well as its own class.
    Registry::Register<BuildingStorage, BuildingTrash, BuildingShop, BuildingOrder, BuildingUpgrade>();
    Registry::Register<OrderData, OrderManager, UIOrder, UIOrderList, UIOrderItem>();
    Registry::Register<Guide, GuideTrue, GuideFalse, GuideAny, GuideComplete, GuideShowUI, GuideCheckBlockPhase,
                       GuideCheckHasSeed, GuideCheckPlayerFull, GuideCheckPlayerEmpty, GuideCheckPlayerRoom,
                       GuideCheckAreaSown, GuideCheckProductMax, UIHandTip, UIStepTip, UITutorialMask>();
    Registry::Register<OfflineEarnings, UIOfflineEarnings>();
    Registry::Register<UIGame, UIProduct, UIProductList, UIProductItem, UIShop, UIShopList, UIShopItem, UIUpgrade>();
}

}  // namespace Tavo::Game
