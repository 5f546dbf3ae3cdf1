<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="Manor" tilewidth="256" tileheight="428" tilecount="21" columns="0">
 <grid orientation="isometric" width="256" height="128"/>
 <tile id="0">
  <image width="256" height="128" source="../../tiles/bed.svg"/>
 </tile>
 <tile id="1">
  <image width="256" height="228" source="../../tiles/bed_weeds.svg"/>
 </tile>
 <tile id="2">
  <image width="256" height="200" source="../../tiles/bench_broken.svg"/>
 </tile>
 <tile id="3">
  <image width="256" height="428" source="../../tiles/door_boarded_r.svg"/>
 </tile>
 <tile id="4">
  <image width="256" height="428" source="../../tiles/facade_wall_r.svg"/>
 </tile>
 <tile id="5">
  <image width="256" height="256" source="../../tiles/gate_broken.svg"/>
 </tile>
 <tile id="6">
  <image width="256" height="128" source="../../tiles/grass.svg"/>
 </tile>
 <tile id="7">
  <image width="256" height="128" source="../../tiles/grass_flowers.svg"/>
 </tile>
 <tile id="8">
  <image width="256" height="128" source="../../tiles/grass_tall.svg"/>
 </tile>
 <tile id="9">
  <image width="256" height="128" source="../../tiles/gravel.svg"/>
 </tile>
 <tile id="10">
  <image width="256" height="128" source="../../tiles/gravel_bl.svg"/>
 </tile>
 <tile id="11">
  <image width="256" height="128" source="../../tiles/gravel_tlbr.svg"/>
 </tile>
 <tile id="12">
  <image width="256" height="244" source="../../tiles/hedge_wild.svg"/>
 </tile>
 <tile id="13">
  <image width="256" height="320" source="../../tiles/lantern_out.svg"/>
 </tile>
 <tile id="14">
  <image width="256" height="128" source="../../tiles/path_overgrown_brbl.svg"/>
 </tile>
 <tile id="15">
  <image width="256" height="128" source="../../tiles/path_overgrown_tlbr.svg"/>
 </tile>
 <tile id="16">
  <image width="256" height="128" source="../../tiles/path_overgrown_tltr.svg"/>
 </tile>
 <tile id="17">
  <image width="256" height="210" source="../../tiles/planter_empty.svg"/>
 </tile>
 <tile id="18">
  <image width="256" height="428" source="../../tiles/window_boarded_r.svg"/>
 </tile>
 <tile id="19">
  <image width="256" height="128" source="../../tiles/walkable.svg"/>
 </tile>
 <tile id="20">
  <image width="256" height="128" source="../../tiles/fog.svg"/>
 </tile>
</tileset>
