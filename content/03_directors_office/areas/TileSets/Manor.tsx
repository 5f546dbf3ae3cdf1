<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="Manor" tilewidth="384" tileheight="438" tilecount="50" columns="0">
 <grid orientation="isometric" width="256" height="128"/>
 <tile id="0">
  <image width="256" height="290" source="../../tiles/armchair_dusty.svg"/>
 </tile>
 <tile id="1">
  <image width="256" height="128" source="../../tiles/boards.svg"/>
 </tile>
 <tile id="2">
  <image width="256" height="128" source="../../tiles/carpet.svg"/>
 </tile>
 <tile id="3">
  <image width="256" height="128" source="../../tiles/carpet_bl.svg"/>
 </tile>
 <tile id="4">
  <image width="256" height="128" source="../../tiles/carpet_br.svg"/>
 </tile>
 <tile id="5">
  <image width="256" height="128" source="../../tiles/carpet_brbl.svg"/>
 </tile>
 <tile id="6">
  <image width="256" height="128" source="../../tiles/carpet_tl.svg"/>
 </tile>
 <tile id="7">
  <image width="256" height="128" source="../../tiles/carpet_tlbl.svg"/>
 </tile>
 <tile id="8">
  <image width="256" height="128" source="../../tiles/carpet_tltr.svg"/>
 </tile>
 <tile id="9">
  <image width="256" height="128" source="../../tiles/carpet_tr.svg"/>
 </tile>
 <tile id="10">
  <image width="256" height="128" source="../../tiles/carpet_trbr.svg"/>
 </tile>
 <tile id="11">
  <image width="256" height="300" source="../../tiles/desk_dusty.svg"/>
 </tile>
 <tile id="12">
  <image width="256" height="380" source="../../tiles/fireplace_cold.svg"/>
 </tile>
 <tile id="13">
  <image width="256" height="420" source="../../tiles/lamp_out.svg"/>
 </tile>
 <tile id="14">
  <image width="256" height="180" source="../../tiles/rug_rolled.svg"/>
 </tile>
 <tile id="15">
  <image width="256" height="420" source="../../tiles/shelf_dusty.svg"/>
 </tile>
 <tile id="16">
  <image width="256" height="420" source="../../tiles/shelf_dusty_l.svg"/>
 </tile>
 <tile id="17">
  <image width="256" height="420" source="../../tiles/shelf_plain_l.svg"/>
 </tile>
 <tile id="18">
  <image width="256" height="438" source="../../tiles/wall_library_l0.svg"/>
 </tile>
 <tile id="19">
  <image width="256" height="438" source="../../tiles/wall_library_l1.svg"/>
 </tile>
 <tile id="20">
  <image width="256" height="438" source="../../tiles/wall_library_l2.svg"/>
 </tile>
 <tile id="21">
  <image width="256" height="438" source="../../tiles/wall_library_r0.svg"/>
 </tile>
 <tile id="22">
  <image width="256" height="438" source="../../tiles/wall_library_r1.svg"/>
 </tile>
 <tile id="23">
  <image width="256" height="438" source="../../tiles/wall_library_r2.svg"/>
 </tile>
 <tile id="24">
  <image width="256" height="128" source="../../tiles/walkable.svg"/>
 </tile>
 <tile id="25">
  <image width="256" height="128" source="../../tiles/fog.svg"/>
 </tile>
 <tile id="26">
  <image width="256" height="420" source="../../tiles/library_shelf_west_v1.svg"/>
 </tile>
 <tile id="27">
  <image width="256" height="420" source="../../tiles/library_shelf_west_v2.svg"/>
 </tile>
 <tile id="28">
  <image width="256" height="420" source="../../tiles/library_shelf_west_v3.svg"/>
 </tile>
 <tile id="29">
  <image width="256" height="420" source="../../tiles/library_shelf_middle_v1.svg"/>
 </tile>
 <tile id="30">
  <image width="256" height="420" source="../../tiles/library_shelf_middle_v2.svg"/>
 </tile>
 <tile id="31">
  <image width="256" height="420" source="../../tiles/library_shelf_middle_v3.svg"/>
 </tile>
 <tile id="32">
  <image width="256" height="380" source="../../tiles/library_fireplace_v1.svg"/>
 </tile>
 <tile id="33">
  <image width="256" height="380" source="../../tiles/library_fireplace_v2.svg"/>
 </tile>
 <tile id="34">
  <image width="256" height="380" source="../../tiles/library_fireplace_v3.svg"/>
 </tile>
 <tile id="35">
  <image width="256" height="420" source="../../tiles/library_shelf_east_v1.svg"/>
 </tile>
 <tile id="36">
  <image width="256" height="420" source="../../tiles/library_shelf_east_v2.svg"/>
 </tile>
 <tile id="37">
  <image width="256" height="420" source="../../tiles/library_shelf_east_v3.svg"/>
 </tile>
 <tile id="38">
  <image width="256" height="300" source="../../tiles/library_desk_v1.svg"/>
 </tile>
 <tile id="39">
  <image width="256" height="300" source="../../tiles/library_desk_v2.svg"/>
 </tile>
 <tile id="40">
  <image width="256" height="300" source="../../tiles/library_desk_v3.svg"/>
 </tile>
 <tile id="41">
  <image width="256" height="290" source="../../tiles/library_armchair_v1.svg"/>
 </tile>
 <tile id="42">
  <image width="256" height="290" source="../../tiles/library_armchair_v2.svg"/>
 </tile>
 <tile id="43">
  <image width="256" height="290" source="../../tiles/library_armchair_v3.svg"/>
 </tile>
 <tile id="44">
  <image width="256" height="420" source="../../tiles/library_lamp_v1.svg"/>
 </tile>
 <tile id="45">
  <image width="256" height="420" source="../../tiles/library_lamp_v2.svg"/>
 </tile>
 <tile id="46">
  <image width="256" height="420" source="../../tiles/library_lamp_v3.svg"/>
 </tile>
 <tile id="47">
  <image width="384" height="240" source="../../tiles/library_rug_v1.svg"/>
 </tile>
 <tile id="48">
  <image width="384" height="240" source="../../tiles/library_rug_v2.svg"/>
 </tile>
 <tile id="49">
  <image width="384" height="240" source="../../tiles/library_rug_v3.svg"/>
 </tile>
</tileset>
