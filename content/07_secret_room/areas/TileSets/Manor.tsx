<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="Manor" tilewidth="256" tileheight="400" tilecount="10" columns="0">
 <grid orientation="isometric" width="256" height="128"/>
 <tile id="0">
  <image width="256" height="128" source="../../tiles/boards.svg"/>
 </tile>
 <tile id="1">
  <image width="256" height="240" source="../../tiles/candles_out.svg"/>
 </tile>
 <tile id="2">
  <image width="256" height="210" source="../../tiles/chest_locked.svg"/>
 </tile>
 <tile id="3">
  <image width="256" height="280" source="../../tiles/crates.svg"/>
 </tile>
 <tile id="4">
  <image width="256" height="128" source="../../tiles/flagstones.svg"/>
 </tile>
 <tile id="5">
  <image width="256" height="400" source="../../tiles/shelf_dusty.svg"/>
 </tile>
 <tile id="6">
  <image width="256" height="388" source="../../tiles/wall_dark_l.svg"/>
 </tile>
 <tile id="7">
  <image width="256" height="388" source="../../tiles/wall_dark_r.svg"/>
 </tile>
 <tile id="8">
  <image width="256" height="128" source="../../tiles/walkable.svg"/>
 </tile>
 <tile id="9">
  <image width="256" height="128" source="../../tiles/fog.svg"/>
 </tile>
</tileset>
