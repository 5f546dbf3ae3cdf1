<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="Court" tilewidth="384" tileheight="560" tilecount="14" columns="0">
 <grid orientation="isometric" width="256" height="128"/>
 <tile id="0">
  <image width="256" height="240" source="../../tiles/bush.svg"/>
 </tile>
 <tile id="1">
  <image width="256" height="240" source="../../tiles/bush_bloom.svg"/>
 </tile>
 <tile id="2">
  <image width="256" height="240" source="../../tiles/bush_violet.svg"/>
 </tile>
 <tile id="3">
  <image width="256" height="128" source="../../tiles/flagstones.svg"/>
 </tile>
 <tile id="4">
  <image width="256" height="170" source="../../tiles/flowers.svg"/>
 </tile>
 <tile id="5">
  <image width="256" height="128" source="../../tiles/grass.svg"/>
 </tile>
 <tile id="6">
  <image width="256" height="128" source="../../tiles/grass_b.svg"/>
 </tile>
 <tile id="7">
  <image width="256" height="128" source="../../tiles/grass_c.svg"/>
 </tile>
 <tile id="8">
  <image width="256" height="128" source="../../tiles/grass_flowers.svg"/>
 </tile>
 <tile id="9">
  <image width="256" height="340" source="../../tiles/lantern_lit.svg"/>
 </tile>
 <tile id="10">
  <image width="256" height="240" source="../../tiles/lavender.svg"/>
 </tile>
 <tile id="11">
  <image width="384" height="560" source="../../tiles/tree_blossom.svg"/>
 </tile>
 <tile id="12">
  <image width="384" height="560" source="../../tiles/tree_oak.svg"/>
 </tile>
 <tile id="13">
  <image width="256" height="460" source="../../tiles/tree_pine.svg"/>
 </tile>
</tileset>
